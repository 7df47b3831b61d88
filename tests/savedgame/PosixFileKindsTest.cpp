// Loads and saves of what is not a saved game on Linux: a FIFO, a device, a
// read-only file for a user who may not write it; the system's own words.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "FaultInjection.h"
#include "GameFiles.h"
#include "SystemFile.h"
#include "Transfers.h"

using namespace savedgame;
using testsupport::GameFileLength;
using testsupport::ReadWholeFile;
using testsupport::TGameImage;
using testsupport::TTempDir;
using testsupport::TTransfer;
using testsupport::Transfers;

namespace {

// Runs Transfer on what is not a regular file: it must be refused without
// being opened at all, since opening a device or a FIFO can act by itself.
TFileStatus RunUnopened(const TTransfer& Transfer, const std::string& Path) {
  const testsupport::TArmedFault Counting({testsupport::TCall::Open, 1000});
  const TFileStatus Status = Transfer.Run(Path);
  EXPECT_EQ(Counting.Calls(testsupport::TCall::Open), 0) << Path << " was opened";
  return Status;
}

// Fails the test when a refused transfer takes more than a few seconds (a FIFO
// that blocks the open would otherwise hang until the test runner's time-out).
class TWatchdog {
 public:
  TWatchdog() { ::alarm(10); }
  ~TWatchdog() { ::alarm(0); }
};

}  // namespace

TEST(SavedGameFiles, RefusesWhatIsNotASavedGameAndLeavesItAsItWas) {
  for (const TTransfer& Transfer : Transfers) {
    SCOPED_TRACE(Transfer.Name);
    TTempDir Dir;

    EXPECT_EQ(Transfer.Run(Dir.File("MISSING.GAM")), (TFileStatus{TFileFailure::CannotOpen, ENOENT}));
    EXPECT_FALSE(std::filesystem::exists(Dir.File("MISSING.GAM")));
    EXPECT_EQ(Transfer.Run(""), (TFileStatus{TFileFailure::CannotOpen, ENOENT}));

    const std::string Folder = Dir.File("FOLDER.GAM");
    std::filesystem::create_directory(Folder);
    EXPECT_EQ(RunUnopened(Transfer, Folder).Failure, TFileFailure::NotRegularFile);
    EXPECT_TRUE(std::filesystem::is_directory(Folder));

    const std::string Fifo = Dir.File("PIPE.GAM");
    ASSERT_EQ(::mkfifo(Fifo.c_str(), 0644), 0);
    {
      TWatchdog Watchdog;
      EXPECT_EQ(RunUnopened(Transfer, Fifo).Failure, TFileFailure::NotRegularFile);
    }
    EXPECT_TRUE(std::filesystem::is_fifo(Fifo));

    const std::string Device = Dir.File("DEVICE.GAM");
    std::filesystem::create_symlink("/dev/zero", Device);
    EXPECT_EQ(RunUnopened(Transfer, Device).Failure, TFileFailure::NotRegularFile);

    const std::string Short = Dir.File("SHORT.GAM");
    const TGameImage ShortImage(Transfer.MinimumLength - 1);
    ShortImage.WriteTo(Short);
    EXPECT_EQ(Transfer.Run(Short), (TFileStatus{TFileFailure::TooShort, 0}));
    EXPECT_EQ(ReadWholeFile(Short), ShortImage.Bytes());

    const std::string Empty = Dir.File("EMPTY.GAM");
    TGameImage(0).WriteTo(Empty);
    EXPECT_EQ(Transfer.Run(Empty).Failure, TFileFailure::TooShort);
    EXPECT_EQ(std::filesystem::file_size(Empty), 0u);
  }
}

TEST(SavedGameFiles, AReadOnlyFileCanBeLoadedButNotSaved) {
  for (const TTransfer& Transfer : Transfers) {
    SCOPED_TRACE(Transfer.Name);
    TTempDir Dir;
    testsupport::OpenToEveryone(Dir.Path());
    const std::string Path = Dir.File("LOCKED.GAM");
    const TGameImage Image(GameFileLength);
    Image.WriteTo(Path);
    ASSERT_EQ(::chmod(Path.c_str(), 0444), 0);

    const bool AsExpected = testsupport::RunUnprivileged([&] {
      const TFileStatus Status = Transfer.Run(Path);
      if (Transfer.Writes) return Status == TFileStatus{TFileFailure::CannotOpen, EACCES};
      return Status.Ok();
    });
    EXPECT_TRUE(AsExpected);
    EXPECT_EQ(ReadWholeFile(Path), Image.Bytes());
  }
}

TEST(FileStatus, ReasonsNameTheFailureAndTheSystemsWords) {
  EXPECT_EQ(ShortReason({TFileFailure::TooShort, 0}), "Too short for a saved game");
  EXPECT_EQ(FullReason({TFileFailure::TooShort, 0}), "Too short for a saved game");
  EXPECT_EQ(FullReason(SystemFailure(TFileFailure::CannotOpen, ENOENT)),
            "Cannot open the file: No such file or directory");
}
