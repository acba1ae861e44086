/*
 * Tests the send panel layout for each destination, the building of one send record, and the
 * appending of records to the Send.Dat queue. A record is six fields, each ended by 0x7F, with
 * full-width ASCII folded to single bytes in the fields shown, and it is cut at 255 bytes.
 * Appending writes CP932 with CRLF after each record, keeps earlier bytes as they were, leaves the
 * file untouched on failure, and falls back to UTF-8 for characters CP932 lacks. The queue tests
 * run in a temporary folder for each process.
 */
#include "memo/send_queue.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>

#include "text/cp932.h"

namespace kestrow {
namespace {

// Names match exactly: "forum" in lower case, like "なし", has no layout.
TEST(SendPanel, EachKnownDestinationHasItsFields) {
    const auto forum = LayoutOfDestination("Forum");
    ASSERT_TRUE(forum);
    EXPECT_STREQ(forum->firstLabel, "フォーラム名");
    EXPECT_STREQ(forum->thirdLabel, "レス№");
    EXPECT_TRUE(forum->thirdShown);
    const auto mail = LayoutOfDestination("NIFMail");
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->secondWidth, 113);
    EXPECT_FALSE(mail->thirdShown);
    const auto inet = LayoutOfDestination("InetMail");
    ASSERT_TRUE(inet);
    EXPECT_EQ(inet->firstWidth, 193);
    EXPECT_FALSE(inet->secondShown);
    EXPECT_STREQ(LayoutOfDestination("Patio")->secondLabel, "パスワード");
    EXPECT_FALSE(LayoutOfDestination("なし"));
    EXPECT_FALSE(LayoutOfDestination("forum"));
}

// Full-width letters, digits, symbols and the ideographic space fold to ASCII; kanji and
// half-width katakana are left alone.
TEST(SendRecord, FullWidthAsciiFormsBecomeAscii) {
    const struct {
        const char* typed;
        const char* single;
    } cases[] = {{"ＡＢＣ１２３", "ABC123"},
                 {"ａｂｃｘｙｚ", "abcxyz"},
                 {"ｔａｒｏ＠ｅｘａｍｐｌｅ．ｊｐ", "taro@example.jp"},
                 {"ＦＩＧＯＭ　１８", "FIGOM 18"},
                 {"碁ｱabc", "碁ｱabc"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ToSingleBytes(c.typed), c.single) << c.typed;
    }
}

// Folding depends on the destination: under NIFMail the third field keeps its full-width form,
// while under Forum and InetMail it is folded.
TEST(SendRecord, SixFieldsEachEndedBySeparator) {
    SendFields fields{"Forum", "ＦＩＧＯＭ", "１８", "３", "対局報告", "/home/u/02051201.TXT"};
    EXPECT_EQ(SendRecordLine(fields),
              "Forum\x7F"
              "FIGOM\x7F"
              "18\x7F"
              "3\x7F"
              "対局報告\x7F"
              "/home/u/02051201.TXT\x7F");
    fields = {"NIFMail", "ＡＢＣ０１２３４", "ハンドル名ＸＹ", "", "t", "/m.TXT"};
    EXPECT_EQ(SendRecordLine(fields),
              "NIFMail\x7F"
              "ABC01234\x7F"
              "ハンドル名ＸＹ\x7F"
              "\x7F"
              "t\x7F"
              "/m.TXT\x7F");
    // Hidden fields are queued with whatever they hold.
    fields = {"InetMail", "ａ＠ｂ．ｊｐ", "ＳＥＣＯＮＤ", "３", "t", "/m.TXT"};
    EXPECT_EQ(SendRecordLine(fields),
              "InetMail\x7F"
              "a@b.jp\x7F"
              "SECOND\x7F"
              "3\x7F"
              "t\x7F"
              "/m.TXT\x7F");
    // A field never breaks the record.
    fields = {"Forum",
              "a\x7F"
              "b",
              "c\nd",
              "",
              "t",
              "/m.TXT"};
    EXPECT_EQ(SendRecordLine(fields),
              "Forum\x7F"
              "a b\x7F"
              "c d\x7F"
              "\x7F"
              "t\x7F"
              "/m.TXT\x7F");
}

// The first four fields take 12 bytes. A 240-byte title cuts the record at byte 255, so the final
// separator is lost. With 碁, 121 of them reach 254, and the next would pass 255.
TEST(SendRecord, ALongRecordStopsAtByte255) {
    const std::string title(240, 't');
    const std::string line = SendRecordLine({"Forum", "F", "1", "", title, "/m/a.TXT"});
    EXPECT_EQ(Cp932Width(line), 255);
    EXPECT_NE(line.back(), '\x7F');
    std::string wide;
    for (int i = 0; i < 130; ++i) {
        wide += "碁";
    }
    const std::string cut = SendRecordLine({"Forum", "FF", "1", "", wide, "/m/a.TXT"});
    EXPECT_TRUE(IsValidUtf8(cut));
    EXPECT_EQ(Cp932Width(cut), 254);  // the character that would pass 255 is left out whole
}

// The folder is named after the process ID, so parallel runs do not collide, and it is removed
// after each test.
class SendQueue : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("kestrow-send-queue-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        queue = folder / "Send.Dat";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string Bytes() const {
        std::ifstream in(queue, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::filesystem::path folder;
    std::filesystem::path queue;
};

TEST_F(SendQueue, TwoSendsAppendTwoRecords) {
    ASSERT_TRUE(AppendSendRecord(queue,
                                 "Forum\x7F"
                                 "碁\x7F")
                    .ok());
    ASSERT_TRUE(AppendSendRecord(queue,
                                 "Patio\x7F"
                                 "x\x7F")
                    .ok());
    // Each append adds the record and a CRLF, encoded in CP932.
    EXPECT_EQ(Bytes(), Utf8ToCp932("Forum\x7F"
                                   "碁\x7F\r\nPatio\x7F"
                                   "x\x7F\r\n")
                           .bytes);
}

// The earlier bytes are not re-encoded; only the missing line end is added before the new record.
TEST_F(SendQueue, EarlierBytesStayExactlyAsTheyWere) {
    // A record some other program wrote, with bytes that are not CP932 and no final line end.
    const std::string earlier = "Forum\x7F\x82\x7F\x81\x7F";
    std::ofstream(queue, std::ios::binary) << earlier;
    ASSERT_TRUE(AppendSendRecord(queue, "new\x7F").ok());
    EXPECT_EQ(Bytes(), earlier + "\r\nnew\x7F\r\n");
}

// An empty file gets no leading line end.
TEST_F(SendQueue, AnEmptyQueueFileIsAppendedTo) {
    std::ofstream(queue, std::ios::binary).flush();
    ASSERT_TRUE(AppendSendRecord(queue, "a\x7F").ok());
    EXPECT_EQ(Bytes(), "a\x7F\r\n");
}

// The 12-byte limit lets the first record stand but makes the longer rewrite fail. SIGXFSZ is
// ignored, so the write reports an error instead of ending the process. The limit is restored
// straight after the call, before the checks run.
TEST_F(SendQueue, AFailedWriteLosesNothingQueued) {
    ASSERT_TRUE(AppendSendRecord(queue, "first\x7F").ok());
    // A file size limit makes the write of the longer queue fail, for any user.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 12;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const RecordResult failed = AppendSendRecord(queue, "second\x7F");
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(failed.ok());
    EXPECT_NE(failed.error.find("Send.Dat"), std::string::npos);
    EXPECT_EQ(Bytes(), "first\x7F\r\n");
    // After the failure the folder holds only Send.Dat, so nothing is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(SendQueue, AnUnreadableQueueIsNeverOverwritten) {
    std::filesystem::create_directories(queue);  // a folder where the file should be
    EXPECT_FALSE(AppendSendRecord(queue, "x\x7F").ok());
    EXPECT_TRUE(std::filesystem::is_directory(queue));
}

// 𠮷 has no CP932 form, so the record is written in UTF-8 and the character is reported through the
// out parameter.
TEST_F(SendQueue, ARecordCp932CannotHoldIsWrittenInUtf8AndNamed) {
    std::string unencodable;
    ASSERT_TRUE(AppendSendRecord(queue, "a𠮷\x7F", &unencodable).ok());
    EXPECT_EQ(unencodable, "𠮷");
    EXPECT_EQ(Bytes(), "a𠮷\x7F\r\n");
}

}  // namespace
}  // namespace kestrow
