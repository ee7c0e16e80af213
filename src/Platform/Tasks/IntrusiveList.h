#pragma once

namespace Tessvane::inline Platform::Detail {

/// A queue whose links live inside its items. Nothing is allocated, and an item that dies takes itself out, so a list
/// can be drained while the items' own code adds and removes others.
template <class T>
class IntrusiveList {
public:
    class Link {
    public:
        explicit Link(T* item) noexcept : _item(item) {}
        Link(const Link&) = delete;
        Link& operator=(const Link&) = delete;
        ~Link() { Unlink(); }

        void Unlink() noexcept {
            _previous->_next = _next;
            _next->_previous = _previous;
            _previous = _next = this;
        }

    private:
        friend IntrusiveList;

        void MoveBefore(Link& other) noexcept {
            Unlink();
            _previous = other._previous;
            _next = &other;
            _previous->_next = other._previous = this;
        }

        T* _item;
        Link* _previous = this;
        Link* _next = this;
    };

    [[nodiscard]] bool IsEmpty() const noexcept { return _end._next == &_end; }

    /// Takes the link out of whatever list it was in.
    void PushBack(Link& link) noexcept { link.MoveBefore(_end); }

    /// None when the list is empty.
    T* PopFront() noexcept {
        Link* first = _end._next;
        first->Unlink();
        return first->_item;
    }

    /// `visit` must leave the list as it is.
    template <class Visit>
    void ForEach(Visit visit) {
        for (Link* link = _end._next; link != &_end; link = link->_next) visit(*link->_item);
    }

    /// Moves the items of `other` that `wanted` accepts in front of this list's own, keeping their order.
    template <class Predicate>
    void TakeFrom(IntrusiveList& other, Predicate wanted) noexcept {
        Link& formerFirst = *_end._next;
        for (Link* link = other._end._next; link != &other._end;) {
            Link* next = link->_next;
            if (wanted(*link->_item)) link->MoveBefore(formerFirst);
            link = next;
        }
    }

    void TakeFrom(IntrusiveList& other) noexcept {
        TakeFrom(other, [](const T&) { return true; });
    }

private:
    Link _end{nullptr};
};

} // namespace Tessvane::inline Platform::Detail
