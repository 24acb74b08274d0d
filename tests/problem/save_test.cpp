// Saving: a problem goes to disk whole or not at all, and a failure says why.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

#include "problem/problem_file.h"
#include "problem_test_support.h"

namespace quorvel::testing {
namespace {

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

class Save : public ::testing::Test {
 protected:
  QString Path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }
  QTemporaryDir dir_;
};

TEST_F(Save, WritesEachFormatOverAnOlderFile) {
  for (const ProblemFormat format : {ProblemFormat::QuorvelCsv, ProblemFormat::Xmcda3}) {
    const QString path = Path("laptops.file");
    ASSERT_NO_FATAL_FAILURE(WriteBytes(path, "an older, longer file that must go entirely"));
    Problem problem = Laptops();
    problem.method =
        format == ProblemFormat::QuorvelCsv ? std::optional(Method::Topsis) : std::nullopt;
    ASSERT_EQ(SaveProblemFile(problem, path, format), std::nullopt);
    const ProblemRead read = ReadProblemFile(path);
    ASSERT_TRUE(read.problem) << read.error.toStdString();
    EXPECT_EQ(*read.problem, problem);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"laptops.file"});
  }
}

// Where writing cannot even begin: the message names the file and the
// system's reason, and nothing is left behind.
TEST_F(Save, SaysWhyAFolderTakesNoFile) {
  const QString vanished = Path("gone/laptops.csv");
  // A folder whose permissions forbid writing; root ignores those, and
  // there a folder of /proc stands in for it.
  QString read_only = Path("locked/laptops.csv");
  ASSERT_TRUE(QDir(dir_.path()).mkdir("locked"));
  ASSERT_NO_FATAL_FAILURE(WriteBytes(read_only, "old"));
  ASSERT_TRUE(QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::ExeOwner));
  if (geteuid() == 0) read_only = QStringLiteral("/proc/self/laptops.csv");
  for (const QString& path : {vanished, read_only}) {
    const std::optional<QString> error =
        SaveProblemFile(Laptops(), path, ProblemFormat::QuorvelCsv);
    ASSERT_TRUE(error) << path.toStdString();
    EXPECT_TRUE(error->startsWith(QStringLiteral("could not write %1: ").arg(path)))
        << error->toStdString();
    EXPECT_GT(error->size(), QStringLiteral("could not write %1: ").arg(path).size());
  }
  EXPECT_EQ(FileBytes(Path("locked/laptops.csv")), "old");
  EXPECT_TRUE(QFile::setPermissions(Path("locked"),
                                    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// A disk that fills up during the write, made by a limit on file size: the
// older file stays whole and no temporary file is left beside it.
TEST_F(Save, KeepsTheOlderFileWhenTheDiskFillsUp) {
  const QString path = Path("laptops.csv");
  ASSERT_NO_FATAL_FAILURE(WriteBytes(path, "old"));
  Problem large = Problem::Empty(kMaxAlternatives, kMaxCriteria);
  for (QStringList& row : large.cells) row.fill(QString(20, u'9'));
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit old_limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  rlimit small = old_limit;
  small.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::optional<QString> error = SaveProblemFile(large, path, ProblemFormat::QuorvelCsv);
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  ASSERT_TRUE(error);
  EXPECT_EQ(*error, QStringLiteral("could not write %1: File too large").arg(path));
  EXPECT_EQ(FileBytes(path), "old");
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"laptops.csv"});
}

TEST_F(Save, PassesTheBytesToTheWriterAndItsFailureOn) {
  QByteArray written;
  const FileWriter full_disk = [&](const QString&, const QByteArray& bytes) {
    written = bytes;
    return std::optional<QString>(QStringLiteral("No space left on device"));
  };
  EXPECT_EQ(SaveProblemFile(Laptops(), "/data/laptops.csv", ProblemFormat::QuorvelCsv, full_disk),
            u"could not write /data/laptops.csv: No space left on device");
  EXPECT_EQ(written, EncodeProblem(Laptops(), ProblemFormat::QuorvelCsv).bytes);

  // A problem XMCDA cannot hold is refused before the writer is called.
  Problem text = Laptops();
  text.cells[0][0] = "1.2.3";
  written.clear();
  EXPECT_EQ(SaveProblemFile(text, "/data/laptops.xml", ProblemFormat::Xmcda3, full_disk),
            u"A 1, C 1: \"1.2.3\" is not a number; an XMCDA file holds numbers only");
  EXPECT_TRUE(written.isEmpty());
}

TEST_F(Save, ReadingRefusesAFileOverTheLimitAndOneThatIsGone) {
  const QString large = Path("large.csv");
  ASSERT_NO_FATAL_FAILURE(WriteBytes(large, QByteArray(kMaxProblemFileBytes + 1, '\n')));
  EXPECT_EQ(ReadProblemFile(large).error, u"the file is larger than 1 MiB");
  const QString gone = Path("gone.csv");
  const ProblemRead read = ReadProblemFile(gone);
  EXPECT_FALSE(read.problem);
  EXPECT_TRUE(read.error.startsWith(QStringLiteral("could not read %1: ").arg(gone)))
      << read.error.toStdString();
}

}  // namespace
}  // namespace quorvel::testing
