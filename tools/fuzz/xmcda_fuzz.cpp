// libFuzzer: any bytes after an XMCDA root element. Reading must end in a
// problem or a refusal, never a crash, and XMCDA 3 written from what it read
// must read back to the same values.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "problem/problem_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The reader refuses anything else at once; starting inside the root
  // keeps the fuzzer in the XMCDA reader.
  QByteArray content("<XMCDA>");
  content.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const quorvel::ProblemRead read = quorvel::ReadProblem(content);
  if (read.problem.has_value() == !read.error.isEmpty()) std::abort();
  if (read.problem) {
    const quorvel::EncodedProblem encoded =
        quorvel::EncodeProblem(*read.problem, quorvel::ProblemFormat::Xmcda3);
    if (encoded.error.isEmpty()) {
      const quorvel::ProblemRead again = quorvel::ReadProblem(encoded.bytes);
      if (!again.problem || again.problem->cells != read.problem->cells ||
          again.problem->senses != read.problem->senses) {
        std::abort();
      }
    }
  }
  return 0;
}
