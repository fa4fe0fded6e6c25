// The relay passes everything on, however much, and cuts its connections when told to give up.
#include "platform/server_relay.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>

#include <atomic>
#include <string>
#include <thread>

namespace vrk::test {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// A server on the loopback interface that greets, then sends back what it gets, for one client.
class EchoServer {
 public:
  // The port is left at 0, so the kernel picks a free one and getsockname() reads it back; tests
  // that run side by side do not collide. The thread starts last, when the listener and the
  // address are ready for it.
  EchoServer() : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address = {.sin_family = AF_INET};
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    socklen_t size = sizeof address;
    ::bind(listener_.get(), reinterpret_cast<const sockaddr*>(&address), size);
    ::listen(listener_.get(), 4);
    ::getsockname(listener_.get(), reinterpret_cast<sockaddr*>(&address), &size);
    std::copy_n(reinterpret_cast<const char*>(&address), size,
                reinterpret_cast<char*>(&address_.bytes));
    address_.size = size;
    thread_ = std::jthread([this](std::stop_token done) { Serve(done); });
  }

  const SocketAddress& address() const { return address_; }

 private:
  void Serve(const std::stop_token& done) {
    pollfd ready = {.fd = listener_.get(), .events = POLLIN};
    // Waiting in steps of 10 milliseconds lets the thread notice a stop request even if no client
    // ever connects.
    while (!done.stop_requested() && ::poll(&ready, 1, 10) != 1) {
    }
    if (done.stop_requested()) return;
    const Descriptor client(::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
    ::send(client.get(), "hello", 5, MSG_NOSIGNAL);
    char bytes[4096];
    for (pollfd talk = {.fd = client.get(), .events = POLLIN}; !done.stop_requested();) {
      if (::poll(&talk, 1, 10) != 1) continue;
      const ssize_t size = ::recv(client.get(), bytes, sizeof bytes, 0);
      if (size <= 0) return;
      // send() may take only part of the bytes, so the rest is offered again until the whole piece
      // has gone back.
      for (ssize_t sent = 0; sent < size;) {
        const ssize_t more = ::send(client.get(), bytes + sent, size - sent, MSG_NOSIGNAL);
        if (more <= 0) return;
        sent += more;
      }
    }
  }

  Descriptor listener_;
  SocketAddress address_;
  // Declared last and so destroyed first: its destructor asks for the stop and joins before the
  // listener that the thread uses is closed.
  std::jthread thread_;
};

// A failed connect is not reported here; the socket comes back anyway, and reading from it yields
// an empty string.
Descriptor ConnectTo(const ServerRelay& relay) {
  Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  sockaddr_in address = {.sin_family = AF_INET, .sin_port = htons(relay.port())};
  ::inet_pton(AF_INET, ServerRelay::kAddress, &address.sin_addr);
  ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
  return socket;
}

/// Everything that the socket says until it is ended or `size` bytes came.
std::string ReadUpTo(const Descriptor& socket, size_t size) {
  std::string said;
  char bytes[4096];
  while (said.size() < size) {
    // Asking for no more than is still missing leaves later bytes in the socket for the next call:
    // after "hello" is read with size 5, the echo starts at its first byte.
    const ssize_t got = ::recv(socket.get(), bytes, std::min(sizeof bytes, size - said.size()), 0);
    if (got <= 0) break;
    said.append(bytes, got);
  }
  return said;
}

TEST(ServerRelay, PassesOnMoreThanItHoldsBothWays) {
  const EchoServer server;
  const std::atomic<bool> give_up = false;
  ServerRelay relay([&] { return give_up.load(); });
  ASSERT_NE(relay.port(), 0);
  relay.Aim(server.address(), milliseconds(1000));
  const Descriptor client = ConnectTo(relay);
  EXPECT_EQ(ReadUpTo(client, 5), "hello");

  std::string sent(3 << 20, '\0');
  // The pattern repeats every 251 bytes, which divides no power of two, so a lost, doubled or
  // swapped block of a usual buffer size shows in the comparison.
  for (size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<char>(i * 7 % 251);
  // The writer needs its own thread. If one thread sent all 3 MiB before reading, the echo would
  // fill the buffers on the way back and both sides would block.
  std::jthread writer([&] { ::send(client.get(), sent.data(), sent.size(), MSG_NOSIGNAL); });
  EXPECT_TRUE(ReadUpTo(client, sent.size()) == sent);
}

TEST(ServerRelay, EndsItsConnectionsWhenToldToGiveUpAndTakesNoNewOnes) {
  const EchoServer server;
  std::atomic<bool> give_up = false;
  ServerRelay relay([&] { return give_up.load(); });
  relay.Aim(server.address(), milliseconds(1000));
  const Descriptor client = ConnectTo(relay);
  ASSERT_EQ(ReadUpTo(client, 5), "hello");
  ::send(client.get(), "a", 1, MSG_NOSIGNAL);
  // The echo proves that the connection works both ways before it is cut.
  ASSERT_EQ(ReadUpTo(client, 1), "a");

  const Clock::time_point start = Clock::now();
  give_up = true;
  // The server neither closes nor sends here, so only the relay can end this read.
  EXPECT_EQ(ReadUpTo(client, 1), "") << "the connection ended";
  EXPECT_LT(Clock::now() - start, milliseconds(500));
  // An empty answer covers both a refused connection and one that is closed before the greeting.
  EXPECT_EQ(ReadUpTo(ConnectTo(relay), 1), "");
}

}  // namespace
}  // namespace vrk::test
