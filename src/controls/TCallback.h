#pragma once

/// An event with at most one handler: a plain function, and the context that it is called with.
template <class Sender, class... Arguments>
struct TCallback {
    void (*function)(void* context, Sender* sender, Arguments... arguments) = nullptr;
    void* context = nullptr;

    /// Makes a member function of `receiver` the handler. It takes the sender and the event's arguments.
    template <auto Method, class Receiver>
    void bind(Receiver* receiver)
    {
        context = receiver;
        function = [](void* object, Sender* sender, Arguments... arguments) {
            (static_cast<Receiver*>(object)->*Method)(sender, arguments...);
        };
    }

    /// Whether firing calls anything. The context decides, whatever the function holds.
    explicit operator bool() const { return context != nullptr; }

    void fire(Sender* sender, Arguments... arguments) const
    {
        if (context)
            function(context, sender, arguments...);
    }
};
