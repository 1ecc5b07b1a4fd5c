// Helpers for reading the stored form from outside input: mark a stream broken, and bound
// counts by what the stream can still hold.
#pragma once
#include <cstddef>
#include <cstdint>

#include <cadfw.h>

namespace zavent {

// Marks the filter failed (a damaged stream), as the filter itself does on a bad value.
inline void MarkFailed(m4vSerializeFilter& f) { f.SetBad(); }

// True when count items of at least minBytes each can still be in the stream and count is
// within [0, maxCount]; otherwise the filter is marked failed and false is answered.
inline bool CheckCount(m4vSerializeFilter& f, std::int64_t count, std::int64_t maxCount, std::size_t minBytes) {
  if (f.IsBad() || count < 0 || count > maxCount ||
      static_cast<std::uint64_t>(count) * minBytes > f.BytesLeft()) {
    MarkFailed(f);
    return false;
  }
  return true;
}

// Reads a list of unsigned 32-bit values preceded by its 32-bit count.
template <class Vec>
bool ReadIndexList(m4vSerializeFilter& f, Vec& out, std::int64_t maxCount) {
  std::int32_t n = 0;
  f >> n;
  if (!CheckCount(f, n, maxCount, 5)) return false;
  Vec tmp;
  tmp.reserve(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) {
    std::uint32_t v = 0;
    f >> v;
    if (f.IsBad()) return false;
    tmp.push_back(static_cast<typename Vec::value_type>(v));
  }
  out.swap(tmp);
  return true;
}

template <class Vec>
void WriteIndexList(m4vSerializeFilter& f, const Vec& v) {
  f << static_cast<std::int32_t>(v.size());
  for (auto x : v) f << static_cast<std::uint32_t>(x);
}

}  // namespace zavent
