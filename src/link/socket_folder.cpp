/*
 * Picks the per-user folder for the poke channel's sockets, creates and vets it, and names the
 * socket and lock files inside it. SocketFolderPath chooses the place, and PrepareSocketFolder
 * creates it and fills `error` when it must not be used. Callers check ok() before building paths
 * with ServiceSocketPath or taking a ServiceLock. A ServiceLock owns one open descriptor whose
 * flock lasts until that descriptor is closed, so moving the object hands the lock on and
 * destroying it releases it.
 */
#include "link/socket_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace kestrow {
namespace fs = std::filesystem;

fs::path SocketFolderPath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // A relative or empty XDG_RUNTIME_DIR is ignored, so the folder never depends on the current
    // directory.
    if (runtime != nullptr && runtime[0] == '/') {
        return fs::path(runtime) / "kestrow-dde";
    }
    std::error_code error;
    fs::path temporary = fs::temp_directory_path(error);
    if (error) {
        temporary = "/tmp";
    }
    // The uid suffix keeps users apart in a shared temporary folder: uid 1000 gives
    // /tmp/kestrow-dde-1000.
    return temporary / ("kestrow-dde-" + std::to_string(getuid()));
}

SocketFolder PrepareSocketFolder(const fs::path& path) {
    SocketFolder folder{path, {}};
    const std::string name = path.string();
    // EEXIST is accepted because an existing folder is checked below rather than recreated, and it
    // keeps whatever mode it already has.
    if (mkdir(name.c_str(), 0700) != 0 && errno != EEXIST) {
        folder.error =
            "通信用のフォルダ " + name + " を作れません（" + std::strerror(errno) + "）。";
        return folder;
    }
    struct stat status {};
    // lstat, not stat, so that a symbolic link at the path is seen as a link and refused rather
    // than followed.
    if (lstat(name.c_str(), &status) != 0) {
        folder.error =
            "通信用のフォルダ " + name + " を調べられません（" + std::strerror(errno) + "）。";
    } else if (S_ISLNK(status.st_mode)) {
        folder.error = "通信用のフォルダ " + name + " がシンボリックリンクなので使いません。";
    } else if (!S_ISDIR(status.st_mode)) {
        folder.error = "通信用のフォルダ " + name + " がフォルダではないので使えません。";
    } else if (status.st_uid != getuid()) {
        folder.error = "通信用のフォルダ " + name + " は他のユーザーのものなので使いません。";
    } else if ((status.st_mode & 077) != 0) {
        folder.error =
            "通信用のフォルダ " + name +
            " は他のユーザーにも開かれているので使いません（モード 0700 にしてください）。";
    }
    return folder;
}

fs::path ServiceSocketPath(const fs::path& folder, std::string_view service) {
    return folder / std::string(service);
}

bool IsValidServiceName(std::string_view service) {
    constexpr std::string_view kLockSuffix = ".lock";
    const bool lockName = service.size() >= kLockSuffix.size() &&
                          service.substr(service.size() - kLockSuffix.size()) == kLockSuffix;
    return !service.empty() && service.size() <= 100 && service != "." && service != ".." &&
           service.find('/') == std::string_view::npos &&
           service.find('\0') == std::string_view::npos && !lockName;
}

// The moved-from object is set to -1 so that its destructor does not close the descriptor that now
// carries the lock.
ServiceLock::ServiceLock(ServiceLock&& other) noexcept : m_fd(other.m_fd) {
    other.m_fd = -1;
}

ServiceLock& ServiceLock::operator=(ServiceLock&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0) {
            close(m_fd);
        }
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

ServiceLock::~ServiceLock() {
    if (m_fd >= 0) {
        close(m_fd);
    }
}

std::optional<ServiceLock> ServiceLock::tryAcquire(const fs::path& folder,
                                                   std::string_view service) {
    const std::string path = (folder / (std::string(service) + ".lock")).string();
    // O_NOFOLLOW makes the open fail on a symbolic link. O_CREAT lets the first caller make the
    // file, which stays after the lock is released.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return std::nullopt;
    }
    // LOCK_NB makes a lock held elsewhere fail at once instead of waiting.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return std::nullopt;
    }
    return ServiceLock(fd);
}

}  // namespace kestrow
