/*
 * Starts a real search server process, or a listener that never answers, on a loopback address
 * derived from the test's process id. TextServer forks the server into its own process group, and
 * its constructor returns only after the server reports that it listens; the same output pipe
 * later shows when the whole group is gone. SilentServer needs no process: its thread accepts
 * clients and holds their sockets open until it is stopped.
 */
#include "support/text_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "fulltext/text_engine.h"
#include "platform/path.h"

namespace vrk::test {

std::string OwnLoopbackAddress() {
  const unsigned pid = ::getpid();
  return "127." + std::to_string(1 + (pid >> 16)) + "." + std::to_string(pid >> 8 & 0xFF) + "." +
         std::to_string(pid & 0xFF);
}

TextServer::TextServer(const std::vector<std::string>& indexes, uint16_t port) {
  std::vector<std::string> words = {"xapian-tcpsrv", "--interface", OwnLoopbackAddress(), "--port",
                                    std::to_string(port)};
  for (const std::string& index : indexes) words.push_back(NativePath(index + ".ti0"));
  // Points into the strings of `words`, which must not change from here until the exec.
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  output_ = Descriptor(ends[0]);
  group_ = ::fork();
  if (group_ == 0) {
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::dup2(ends[1], STDOUT_FILENO);
    ::execvp(arguments[0], arguments.data());
    ::_exit(1);
  }
  ::close(ends[1]);
  if (group_ < 0) throw std::runtime_error("no process");

  std::string said;
  for (char c; !said.ends_with("Listening..."); said += c) {
    if (::read(output_.get(), &c, 1) == 1) continue;
    // The destructor does not run when the constructor throws, so the group must be ended and
    // reaped here. A failed execvp leads here too, since the child exits and the pipe ends.
    Kill();
    throw std::runtime_error("xapian-tcpsrv did not start: " + said);
  }
}

TextServer::~TextServer() { Kill(); }

void TextServer::Freeze() const { ::kill(-group_, SIGSTOP); }

SilentServer::SilentServer() : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const int on = 1;
  ::setsockopt(listener_.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address = {.sin_family = AF_INET, .sin_port = htons(kTextServerPort)};
  ::inet_pton(AF_INET, OwnLoopbackAddress().c_str(), &address.sin_addr);
  if (::bind(listener_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_.get(), 16) != 0) {
    throw std::runtime_error("the silent server cannot listen");
  }
  thread_ = std::jthread([this](std::stop_token done) { Serve(done); });
}

void SilentServer::Serve(const std::stop_token& done) {
  std::vector<Descriptor> connections;
  while (!done.stop_requested()) {
    pollfd ready = {.fd = listener_.get(), .events = POLLIN};
    if (::poll(&ready, 1, 20) != 1) continue;
    connections.emplace_back(::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
    ++accepted_;
  }
}

void TextServer::Kill() const {
  ::kill(-group_, SIGKILL);
  // The output ends when the last process of the group is gone.
  for (char rest[256]; ::read(output_.get(), rest, sizeof rest) > 0;) {
  }
  ::waitpid(group_, nullptr, 0);
}

}  // namespace vrk::test
