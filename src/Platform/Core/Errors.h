#pragma once

#include <stdexcept>
#include <string>

namespace Tessvane::inline Platform {

/// The base of every error that the libraries and the platform layer raise.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Something was reached through a reference that refers to nothing.
class NullReferenceError : public Error {
public:
    using Error::Error;
};

/// An operation needed an object that has been destroyed.
class DestroyedObjectError : public Error {
public:
    using Error::Error;
};

/// The call is not allowed in the present state.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

/// A value is not of the type it was asked for as.
class InvalidCastError : public Error {
public:
    using Error::Error;
};

/// A result does not fit its type.
class OverflowError : public Error {
public:
    using Error::Error;
};

/// The result of a cancelled task was asked for.
class OperationCancelledError : public Error {
public:
    using Error::Error;
};

/// An argument is not acceptable; `ParameterName()` says which.
class ArgumentError : public Error {
public:
    ArgumentError(const std::string& parameterName, const std::string& problem)
        : Error(problem + " (parameter '" + parameterName + "')"), _parameterName(parameterName) {}

    [[nodiscard]] std::string ParameterName() const { return _parameterName.what(); }

private:
    // Copying an exception must not throw, and this is the one standard text holder that promises so.
    std::runtime_error _parameterName;
};

class ArgumentOutOfRangeError : public ArgumentError {
public:
    explicit ArgumentOutOfRangeError(const std::string& parameterName,
                                     const std::string& problem = "The argument is out of range")
        : ArgumentError(parameterName, problem) {}
};

/// A key that has to be unique is already taken.
class DuplicateKeyError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

} // namespace Tessvane::inline Platform
