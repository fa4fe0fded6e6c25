/*
 * Relays TCP bytes between clients and a server on the test process's own loopback address, with a
 * fault that delays, slows, stops or cuts the relay. The constructor binds and listens, then
 * starts one thread that accepts; each client gets a further thread, which opens its own
 * connection to the server and copies bytes both ways. The byte limits count only the server's
 * bytes. The relay threads watch the accepting thread's stop token, so stopping that thread stops
 * them too.
 */
#include "support/server_proxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <stdexcept>
#include <string>

#include "fulltext/text_engine.h"
#include "support/text_server.h"

namespace vrk::test {
namespace {

using Clock = std::chrono::steady_clock;
using Kind = ProxyFault::Kind;

sockaddr_in OwnAddress(uint16_t port) {
  sockaddr_in address = {.sin_family = AF_INET, .sin_port = htons(port)};
  ::inet_pton(AF_INET, OwnLoopbackAddress().c_str(), &address.sin_addr);
  return address;
}

/// Sleeps for `time` unless the test ends first; answers whether it slept it all.
bool Sleep(const std::stop_token& done, std::chrono::milliseconds time) {
  for (const Clock::time_point end = Clock::now() + time; Clock::now() < end;) {
    if (done.stop_requested()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

bool SendAll(int socket, const char* bytes, size_t size) {
  for (ssize_t sent = 0; size > 0; bytes += sent, size -= sent) {
    // One call may take only part of the bytes, so the loop goes on with the rest. MSG_NOSIGNAL
    // turns a closed peer into an error result instead of a SIGPIPE that could end the test
    // process.
    sent = ::send(socket, bytes, size, MSG_NOSIGNAL);
    if (sent <= 0) return false;
  }
  return true;
}

}  // namespace

ServerProxy::ServerProxy(uint16_t server_port, ProxyFault fault)
    : server_port_(server_port),
      fault_(fault),
      listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const int on = 1;
  ::setsockopt(listener_.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  const sockaddr_in address = OwnAddress(kTextServerPort);
  if (::bind(listener_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_.get(), 16) != 0) {
    throw std::runtime_error("the proxy cannot listen");
  }
  // Started last, when the socket already listens, so a client that connects right after
  // construction is queued rather than refused.
  thread_ = std::jthread([this](std::stop_token done) { Serve(done); });
}

void ServerProxy::Serve(const std::stop_token& done) {
  while (!done.stop_requested()) {
    pollfd ready = {.fd = listener_.get(), .events = POLLIN};
    if (::poll(&ready, 1, 10) != 1) continue;
    Descriptor client(::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
    ++connections_;
    passes_.emplace_back(
        [this, done, client = std::move(client)]() mutable { Pass(done, std::move(client)); });
  }
}

void ServerProxy::Pass(const std::stop_token& done, Descriptor client) {
  if (fault_.kind == Kind::kDelayEachConnection && !Sleep(done, fault_.delay)) return;
  const Descriptor server(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  const sockaddr_in address = OwnAddress(server_port_);
  if (::connect(server.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    return;
  }
  const bool counts = fault_.kind == Kind::kStallAfter || fault_.kind == Kind::kCloseAfter;
  size_t passed = 0;  // of the server's bytes
  while (!done.stop_requested()) {
    const bool stalled = counts && passed >= fault_.bytes;
    if (stalled && fault_.kind == Kind::kCloseAfter) return;
    pollfd ready[2] = {{.fd = client.get(), .events = POLLIN},
                       {.fd = server.get(), .events = static_cast<short>(stalled ? 0 : POLLIN)}};
    if (::poll(ready, 2, 10) <= 0) continue;
    char bytes[4096];
    if (ready[0].revents) {
      const ssize_t size = ::recv(client.get(), bytes, sizeof bytes, 0);
      if (size <= 0 || !SendAll(server.get(), bytes, size)) return;
    }
    if (ready[1].revents) {
      size_t limit = sizeof bytes;
      // Reads no further than the fault's limit: with `bytes` = 5000, a full first read takes 4096
      // and the next at most 904.
      if (counts) limit = std::min(limit, fault_.bytes - passed);
      if (fault_.kind == Kind::kByteASecond) limit = 1;
      const ssize_t size = ::recv(server.get(), bytes, limit, 0);
      if (size <= 0 || !SendAll(client.get(), bytes, size)) return;
      passed += size;
      // Raises the shared maximum without overwriting a larger value from another relay: a failed
      // exchange reloads `most`, and the loop ends once `passed` no longer exceeds it.
      for (size_t most = most_passed_;
           passed > most && !most_passed_.compare_exchange_weak(most, passed);) {
      }
      if (fault_.kind == Kind::kByteASecond && !Sleep(done, std::chrono::seconds(1))) return;
    }
  }
}

}  // namespace vrk::test
