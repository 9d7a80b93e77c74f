#pragma once

#include <optional>
#include <sys/types.h>

// Who is at the other end of a TCP connection over loopback: the kernel's
// socket diagnostics name the user that owns the client's socket, which
// lives on this machine.
class LoopbackPeers
{
public:
    LoopbackPeers();
    ~LoopbackPeers();
    LoopbackPeers(const LoopbackPeers &) = delete;
    LoopbackPeers &operator=(const LoopbackPeers &) = delete;

    // Whether the kernel answers such questions at all.
    bool available() const { return diagnostics_ >= 0; }
    // The user owning the client end of the accepted IPv4 connection
    // socket; nullopt when the kernel does not know it (the client is
    // gone, or is not on this machine).
    std::optional<uid_t> ownerOf(int socket) const;

private:
    int diagnostics_ = -1;
    mutable unsigned sequence_ = 0;
};
