/*
 * Tests the preparation of the folder that holds link sockets, the per-service lock files inside
 * it, the choice of its path and the check of service names. Each fixture test works in its own
 * folder made by mkdtemp and removed afterwards, so runs don't see each other's files. Modes are
 * read with lstat, so a symbolic link is judged by itself, not by its target.
 */
#include "link/socket_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace kestrow {
namespace {
namespace fs = std::filesystem;

class SocketFolderTest : public ::testing::Test {
  protected:
    SocketFolderTest() {
        std::string pattern = (fs::temp_directory_path() / "kestrow-folder-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place in the string's buffer, which is why pattern is a
        // mutable std::string.
        root = mkdtemp(pattern.data());
    }
    ~SocketFolderTest() override { fs::remove_all(root); }

    fs::path root;
};

mode_t modeOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(lstat(path.c_str(), &status), 0);
    // Keeps the permission, set-id and sticky bits and drops the file-type bits.
    return status.st_mode & 07777;
}

TEST_F(SocketFolderTest, MissingFolderIsMadeWithMode0700) {
    // A zero umask makes the 0700 seen afterwards come from PrepareSocketFolder, not from the
    // test's mask; the old mask is put back at once. The second call shows that an existing,
    // correct folder is accepted.
    const mode_t oldMask = umask(0);
    const SocketFolder folder = PrepareSocketFolder(root / "kestrow-dde");
    umask(oldMask);
    EXPECT_TRUE(folder.ok()) << folder.error;
    EXPECT_EQ(modeOf(root / "kestrow-dde"), 0700U);
    EXPECT_TRUE(PrepareSocketFolder(root / "kestrow-dde").ok());
}

TEST_F(SocketFolderTest, FolderOpenToOthersIsRefusedAndLeftAlone) {
    for (const mode_t mode : {0755, 0770, 0701, 0707}) {
        SCOPED_TRACE(mode);
        const fs::path path = root / ("open" + std::to_string(mode));
        // mkdir is subject to the umask, so chmod sets the exact mode under test; the last check
        // shows that a refused folder keeps that mode.
        ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        const SocketFolder folder = PrepareSocketFolder(path);
        EXPECT_FALSE(folder.ok());
        EXPECT_NE(folder.error.find("他のユーザーにも開かれている"), std::string::npos);
        EXPECT_EQ(modeOf(path), mode);
    }
}

TEST_F(SocketFolderTest, SymbolicLinkAndPlainFileAreRefused) {
    const fs::path target = root / "real";
    ASSERT_EQ(mkdir(target.c_str(), 0700), 0);
    fs::create_directory_symlink(target, root / "link");
    const SocketFolder linked = PrepareSocketFolder(root / "link");
    EXPECT_NE(linked.error.find("シンボリックリンク"), std::string::npos) << linked.error;

    const fs::path file = root / "file";
    fclose(fopen(file.c_str(), "w"));
    EXPECT_FALSE(PrepareSocketFolder(file).ok());
    // A folder whose parent is missing is refused, not made along with its parents.
    EXPECT_FALSE(PrepareSocketFolder(root / "missing" / "deeper").ok());
}

TEST_F(SocketFolderTest, FolderOfAnotherUserIsRefused) {
    if (getuid() != 0) {
        GTEST_SKIP() << "giving a folder to another user needs root";
    }
    const fs::path path = root / "theirs";
    ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
    ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
    const SocketFolder folder = PrepareSocketFolder(path);
    EXPECT_NE(folder.error.find("他のユーザーのもの"), std::string::npos) << folder.error;
}

TEST_F(SocketFolderTest, OnlyOneProcessHoldsAServiceLock) {
    // Locks are per service name in one folder: taking the same name again fails while the first
    // is held, another name succeeds, and resetting the optional releases the lock.
    std::optional<ServiceLock> first = ServiceLock::tryAcquire(root, "Kestrow");
    ASSERT_TRUE(first);
    EXPECT_FALSE(ServiceLock::tryAcquire(root, "Kestrow"));
    EXPECT_TRUE(ServiceLock::tryAcquire(root, "GAME1"));
    first.reset();
    EXPECT_TRUE(ServiceLock::tryAcquire(root, "Kestrow"));
}

TEST(SocketFolderPathTest, RuntimeFolderOrTemporaryFolder) {
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    // The value is copied before setenv, which may change the memory getenv pointed to; it is
    // restored only if it was set.
    const std::string old = saved != nullptr ? saved : "";
    setenv("XDG_RUNTIME_DIR", "/run/user/1000", 1);
    EXPECT_EQ(SocketFolderPath(), fs::path("/run/user/1000/kestrow-dde"));
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(SocketFolderPath().filename(), "kestrow-dde-" + std::to_string(getuid()));
    if (saved != nullptr) {
        setenv("XDG_RUNTIME_DIR", old.c_str(), 1);
    }
}

TEST(ServiceNameTest, NamesThatCannotBeFilesAreRefused) {
    EXPECT_TRUE(IsValidServiceName("Kestrow"));
    EXPECT_TRUE(IsValidServiceName("GAME1"));
    for (const char* bad : {"", ".", "..", "a/b", "Kestrow.lock"}) {
        EXPECT_FALSE(IsValidServiceName(bad)) << bad;
    }
    EXPECT_FALSE(IsValidServiceName(std::string(101, 'x')));
}

}  // namespace
}  // namespace kestrow
