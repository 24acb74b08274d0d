// libFuzzer: any bytes as a CSV file. Reading must end in a problem or a
// refusal, never a crash, and what it reads must survive being written again.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "problem/problem_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Never taken for XML, so that the XMCDA target keeps that part.
  QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (content.trimmed().startsWith('<')) content.prepend(',');
  const quorvel::ProblemRead read = quorvel::ReadProblem(content);
  if (read.problem.has_value() == !read.error.isEmpty()) std::abort();
  if (read.problem) {
    const quorvel::EncodedProblem encoded =
        quorvel::EncodeProblem(*read.problem, quorvel::ProblemFormat::QuorvelCsv);
    const quorvel::ProblemRead again = quorvel::ReadProblem(encoded.bytes);
    if (!again.problem) std::abort();
    // A table's names were trimmed and its method is none: Quorvel's own
    // file keeps both exactly.
    if (read.format == quorvel::ProblemFormat::QuorvelCsv && !(*again.problem == *read.problem)) {
      std::abort();
    }
  }
  return 0;
}
