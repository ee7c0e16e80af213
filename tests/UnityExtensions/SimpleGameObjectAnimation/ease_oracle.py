#!/usr/bin/env python3
"""Works out the bits that the easing curves must give, without a C++ compiler.

    ./ease_oracle.py | clang-format-16 --assume-filename=EaseGoldens.h > EaseGoldens.h

Each operation is done in double precision and then rounded to single, which for + - * / and the square root is the
same as doing it in single precision.
"""
import ctypes
import itertools
import math
import operator
import random
import struct


class Single(float):
    def __new__(cls, value):
        return super().__new__(cls, ctypes.c_float(value).value)

    def __neg__(self):
        return Single(-float(self))


def divide(a, b):
    return a / b if b != 0 else a * math.copysign(math.inf, b)


for name, op in dict(add=operator.add, sub=operator.sub, mul=operator.mul, truediv=divide).items():
    setattr(Single, f"__{name}__", lambda a, b, op=op: Single(op(float(a), float(Single(b)))))
    setattr(Single, f"__r{name}__", lambda a, b, op=op: Single(op(float(Single(b)), float(a))))


class TooCloseToCall(Exception):
    """C libraries may round this sine, cosine or exponential either way."""


def from_c_library(function):
    def rounded(x):
        try:
            exact = function(float(x))
        except ValueError:
            exact = math.nan
        except OverflowError:
            exact = math.inf
        result = Single(exact)
        if math.isfinite(result) and abs(exact - float(result)) > 0.35 * 2.0 ** (math.frexp(exact)[1] - 24):
            raise TooCloseToCall
        return result

    return rounded


sin, cos, exp2 = map(from_c_library, (math.sin, math.cos, lambda x: 2.0**x))


def sqrt(x):
    return Single(math.sqrt(x) if x >= 0 else math.nan)


def bounce_out(t, b, c, d):
    u = t / d
    if u < 1 / 2.75:
        return c * (7.5625 * u * u) + b
    peak, lift = (1.5, 0.75) if u < 2 / 2.75 else (2.25, 0.9375) if u < 2.5 / 2.75 else (2.625, 0.984375)
    v = u - peak / 2.75
    return c * (7.5625 * v * v + lift) + b


def bounce_in(t, b, c, d):
    return c - bounce_out(d - t, Single(0), c, d) + b


def curves(t, b, c, d):
    """For each family, its Out, In and InOut."""
    u, h = t / d, t / (d * 0.5)
    w, v, k = u - 1, h - 1, h - 2
    half, zero, first = c * 0.5, Single(0), h < 1
    p, q = d * 0.3, d * (Single(0.3) * 1.5)
    s = Single(1.70158)
    z = s * 1.525
    pi, tau = Single(math.pi), Single(math.tau)
    return [
        (lambda: -c * u * (u - 2) + b,
         lambda: c * u * u + b,
         lambda: half * h * h + b if first else -half * (v * (v - 2) - 1) + b),
        (lambda: b + c if t == d else c * (1 - exp2(-10 * t / d)) + b,
         lambda: b if t == 0 else c * exp2(10 * w) + b,
         lambda: b if t == 0 else b + c if t == d
         else half * exp2(10 * v) + b if first else half * (2 - exp2(-10 * v)) + b),
        (lambda: c * (w * w * w + 1) + b,
         lambda: c * u * u * u + b,
         lambda: half * h * h * h + b if first else half * (k * k * k + 2) + b),
        (lambda: -c * (w * w * w * w - 1) + b,
         lambda: c * u * u * u * u + b,
         lambda: half * h * h * h * h + b if first else -half * (k * k * k * k - 2) + b),
        (lambda: c * (w * w * w * w * w + 1) + b,
         lambda: c * u * u * u * u * u + b,
         lambda: half * h * h * h * h * h + b if first else half * (k * k * k * k * k + 2) + b),
        (lambda: c * sqrt(1 - w * w) + b,
         lambda: -c * (sqrt(1 - u * u) - 1) + b,
         lambda: -half * (sqrt(1 - h * h) - 1) + b if first else half * (sqrt(1 - k * k) + 1) + b),
        (lambda: c * sin(u * (pi / 2)) + b,
         lambda: -c * cos(u * (pi / 2)) + c + b,
         lambda: -half * (cos(pi * t / d) - 1) + b),
        (lambda: b if t == 0 else b + c if u == 1 else c * exp2(-10 * u) * sin((u * d - p * 0.25) * tau / p) + c + b,
         lambda: b if t == 0 else b + c if u == 1 else b + c * exp2(10 * w) * sin((w * d - p * 0.25) * -tau / p),
         lambda: b if t == 0 else b + c if h == 2
         else b + c * exp2(10 * v) * sin((v * d - q * 0.25) * -tau / q) * 0.5 if first
         else c * exp2(-10 * v) * sin((v * d - q * 0.25) * tau / q) * 0.5 + c + b),
        (lambda: bounce_out(t, b, c, d),
         lambda: bounce_in(t, b, c, d),
         lambda: bounce_in(t + t, zero, c, d) * 0.5 + b if t < d * 0.5
         else bounce_out(t + t - d, zero, c, d) * 0.5 + half + b),
        (lambda: c * (w * w * ((s + 1) * w + s) + 1) + b,
         lambda: c * u * u * ((s + 1) * u - s) + b,
         lambda: half * (h * h * ((z + 1) * h - z)) + b if first else half * (k * k * ((z + 1) * k + z) + 2) + b),
    ]


def all_kinds(t, b, c, d):
    """The 41 results, in the order of EaseType."""
    early = t < d * 0.5
    halves = curves(t + t, b, c * 0.5, d) if early else curves(t + t - d, b + c * 0.5, c * 0.5, d)
    results = [c * t / d + b]
    for family, half in zip(curves(t, b, c, d), halves):
        results += [form() for form in (*family, half[0 if early else 1])]
    return results


def first_safe(candidates):
    """The first (t, d) at which every good C library gives the same bits."""
    for t, d in candidates:
        try:
            all_kinds(Single(t), Single(0), Single(1), Single(d))
            return Single(t), Single(d)
        except TooCloseToCall:
            pass
    raise TooCloseToCall


def literal(value):
    if math.isfinite(value):
        return next(text for n in range(1, 10) if Single(float(text := repr(float(f"{value:.{n}g}")))) == value) + "f"
    return "NaN" if math.isnan(value) else "Infinity" if value > 0 else "-Infinity"


def main():
    draw = random.Random(1).uniform

    def at(low, high):
        return first_safe((draw(low, high) * d, d) for d in (Single(draw(0.1, 9)) for _ in itertools.count()))

    times = [at(step / 32, (step + 1) / 32) for step in range(-4, 36)]
    times += [first_safe([pair]) for pair in ((0.0, 1.7), (-0.0, 1))]
    times += [first_safe([pair]) for pair in ((0, 0), (1, 0), (math.nan, 1), (math.inf, 1), (1, math.inf))]
    values = [(Single(draw(-9, 9)), Single(draw(-99, 99))) for _ in range(12)]
    values += [(Single(b), Single(c)) for b, c in ((0, 1), (-0.0, 0), (1e-40, 3e-39), (-3e38, 3e38), (1, math.inf))]

    sums = [2166136261] * 41
    for (t, d), (b, c) in itertools.product(times, values):
        for kind, result in enumerate(all_kinds(t, b, c, d)):
            for byte in struct.pack("<f", math.nan if math.isnan(result) else result):
                sums[kind] = (sums[kind] ^ byte) * 16777619 % 2**32

    def pairs(rows):
        return ", ".join(f"{{{literal(x)}, {literal(y)}}}" for x, y in rows)

    print(f"""#pragma once

// Written by ease_oracle.py.

#include <cstdint>
#include <limits>

namespace Tessvane::Testing::EaseGoldens {{

inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

/// t and d, chosen so that no sine, cosine or exponential falls near the middle between two floats.
inline constexpr float Times[][2] = {{{pairs(times)}}};

/// b and c.
inline constexpr float Values[][2] = {{{pairs(values)}}};

/// For each kind, FNV-1a over the bytes of its results, lowest first, for each time with each value.
inline constexpr std::uint32_t Checksums[] = {{{", ".join(f"0x{s:08x}" for s in sums)}}};

}} // namespace Tessvane::Testing::EaseGoldens""")


if __name__ == "__main__":
    main()
