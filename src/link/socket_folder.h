// Where the poke channel's sockets live: a folder only the user can reach, checked before
// anything listens or connects there, and the lock that makes one process the owner of a service.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kestrow {

// $XDG_RUNTIME_DIR/kestrow-dde, or kestrow-dde-UID in the system's temporary folder.
std::filesystem::path SocketFolderPath();

struct SocketFolder {
    std::filesystem::path path;
    std::string error;  // why the folder cannot be used, for the user; empty when it can
    bool ok() const { return error.empty(); }
};

// Makes the folder with mode 0700 when it is missing, then checks it: a real folder (not a
// symbolic link), owned by the user, closed to the group and to others. Nothing is changed in a
// folder that fails the check.
SocketFolder PrepareSocketFolder(const std::filesystem::path& path = SocketFolderPath());

// The socket of a service in the folder.
std::filesystem::path ServiceSocketPath(const std::filesystem::path& folder,
                                        std::string_view service);

// True when a service name can be a file name in the folder: 1..100 bytes, no "/", no NUL, not
// "." or "..", not ending in ".lock".
bool IsValidServiceName(std::string_view service);

// An exclusive lock on "SERVICE.lock" in the folder, held while the object lives: of two
// processes that want to serve the same service, only one gets it.
class ServiceLock {
  public:
    ServiceLock() = default;
    ServiceLock(const ServiceLock&) = delete;
    ServiceLock& operator=(const ServiceLock&) = delete;
    ServiceLock(ServiceLock&& other) noexcept;
    ServiceLock& operator=(ServiceLock&& other) noexcept;
    ~ServiceLock();

    // The lock, or nullopt when another process holds it or the file cannot be opened.
    static std::optional<ServiceLock> tryAcquire(const std::filesystem::path& folder,
                                                 std::string_view service);

  private:
    explicit ServiceLock(int fd) : m_fd(fd) {}
    int m_fd = -1;
};

}  // namespace kestrow
