// Whether this build runs under AddressSanitizer: the heaviest tests then run
// a reduced share of their cases, which still covers every kind; the full
// runs stay in the normal build.
#pragma once

namespace quorvel::testing {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

}  // namespace quorvel::testing
