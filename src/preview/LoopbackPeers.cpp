/*
 * Finds the local user that owns the client end of an accepted loopback TCP connection by asking
 * the kernel's sock_diag netlink interface. The constructor opens the netlink socket once and
 * gives it a receive timeout. Each ownerOf call sends one request tagged with a new sequence
 * number, then reads replies until the one carrying that number arrives, the wait times out or
 * reading fails.
 */
#include "preview/LoopbackPeers.h"

#include <arpa/inet.h>
#include <cerrno>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

LoopbackPeers::LoopbackPeers()
    : diagnostics_(socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG))
{
    if (diagnostics_ < 0)
        return;
    // An answer that never comes must not stop the program.
    const timeval wait{0, 200000};
    // 200000 microseconds makes recv fail after 0.2 s, and ownerOf turns that failure into
    // nullopt.
    setsockopt(diagnostics_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
}

LoopbackPeers::~LoopbackPeers()
{
    if (diagnostics_ >= 0)
        close(diagnostics_);
}

std::optional<uid_t> LoopbackPeers::ownerOf(int socket) const
{
    sockaddr_in local{}, peer{};
    socklen_t localSize = sizeof local, peerSize = sizeof peer;
    // Only IPv4 ends fit sockaddr_in. Any other family or a failed lookup gives nullopt.
    if (diagnostics_ < 0 || getsockname(socket, (sockaddr *)&local, &localSize) != 0 ||
        getpeername(socket, (sockaddr *)&peer, &peerSize) != 0 || local.sin_family != AF_INET ||
        peer.sin_family != AF_INET)
        return std::nullopt;

    // The client's socket is the one whose own end is our peer's address.
    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } question{};
    question.header.nlmsg_len = sizeof question;
    question.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    question.header.nlmsg_flags = NLM_F_REQUEST;
    // sequence_ is mutable so that the const ownerOf can still number its requests.
    question.header.nlmsg_seq = ++sequence_;
    question.request.sdiag_family = AF_INET;
    question.request.sdiag_protocol = IPPROTO_TCP;
    // Every TCP state is asked for, so the client's socket is found whatever state it is in.
    question.request.idiag_states = ~0u;
    // Ports and addresses stay in the network byte order getsockname gave, swapped so that the
    // client's end is the source.
    question.request.id.idiag_sport = peer.sin_port;
    question.request.id.idiag_dport = local.sin_port;
    question.request.id.idiag_src[0] = peer.sin_addr.s_addr;
    question.request.id.idiag_dst[0] = local.sin_addr.s_addr;
    // A cookie of NOCOOKIE in both halves makes the kernel match on addresses and ports alone.
    question.request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    question.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (sendto(diagnostics_, &question, sizeof question, 0, (sockaddr *)&kernel, sizeof kernel) !=
        sizeof question)
        return std::nullopt;

    alignas(nlmsghdr) char answer[8192];
    for (;;) {
        const ssize_t size = recv(diagnostics_, answer, sizeof answer, 0);
        if (size < 0 && errno == EINTR)
            continue;
        // A timeout or error gives a negative size, and a short read holds no whole header; both
        // end in nullopt.
        if (size < ssize_t(sizeof(nlmsghdr)))
            return std::nullopt;
        const auto *header = reinterpret_cast<const nlmsghdr *>(answer);
        if (header->nlmsg_seq != question.header.nlmsg_seq)
            continue; // a late answer to an earlier question
        // An error reply, for instance when no such socket exists, has another type. It ends in
        // nullopt, as does a message too short to hold inet_diag_msg.
        if (header->nlmsg_type != SOCK_DIAG_BY_FAMILY ||
            header->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg)) ||
            size < ssize_t(header->nlmsg_len))
            return std::nullopt;
        const auto *message = static_cast<const inet_diag_msg *>(NLMSG_DATA(header));
        return uid_t(message->idiag_uid);
    }
}
