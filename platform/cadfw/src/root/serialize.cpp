#include "m4vSerialize.h"

#include <algorithm>
#include <cstring>

using zavplat::SerialTag;

int m4vSerializeFilter::m_dwState = 0;

int m4vSerializeFilter::CurrentSPVersion() { return kCurrentSPVersion; }

m4vSerializeFilter::m4vSerializeFilter(bool storing, int version)
    : buf_(&own_), storing_(storing), version_(version) {}

m4vSerializeFilter::m4vSerializeFilter(vDrawBinaryData* buffer, bool storing, int version)
    : buf_(buffer ? buffer : &own_), storing_(storing), version_(version) {}

m4vSerializeFilter::~m4vSerializeFilter() = default;

void m4vSerializeFilter::SetToRead() {
  storing_ = false;
  pos_ = 0;
  bad_ = false;
}

void m4vSerializeFilter::SetToWrite() {
  storing_ = true;
  buf_->bytes().clear();
  pos_ = 0;
  bad_ = false;
}

bool m4vSerializeFilter::AtEnd() const { return pos_ >= buf_->size(); }

std::size_t m4vSerializeFilter::BytesLeft() const { return pos_ < buf_->size() ? buf_->size() - pos_ : 0; }

void m4vSerializeFilter::Fail() { bad_ = true; }

void m4vSerializeFilter::Put(SerialTag tag, const void* p, std::size_t n) {
  if (!storing_) { Fail(); return; }
  Room(1 + n);
  buf_->bytes().push_back(static_cast<std::uint8_t>(tag));
  Append(p, n);
}

// Room for n more bytes, the buffer doubling as it grows, so that the appends after it never
// move the buffer.
void m4vSerializeFilter::Room(std::size_t n) {
  auto& b = buf_->bytes();
  if (b.capacity() - b.size() < n) b.reserve(std::max(b.capacity() * 2, b.size() + n));
}

void m4vSerializeFilter::Append(const void* p, std::size_t n) {
  auto& b = buf_->bytes();
  const auto* c = static_cast<const std::uint8_t*>(p);
  b.insert(b.end(), c, c + n);
}

bool m4vSerializeFilter::Raw(void* p, std::size_t n) {
  if (bad_ || pos_ + n > buf_->size()) { Fail(); return false; }
  if (n) std::memcpy(p, buf_->bytes().data() + pos_, n);
  pos_ += n;
  return true;
}

bool m4vSerializeFilter::Expect(SerialTag tag) {
  if (storing_ || bad_ || pos_ >= buf_->size()) { Fail(); return false; }
  if (buf_->bytes()[pos_] != static_cast<std::uint8_t>(tag)) { Fail(); return false; }
  ++pos_;
  return true;
}

bool m4vSerializeFilter::Get(SerialTag tag, void* p, std::size_t n) {
  std::size_t start = pos_;
  if (!Expect(tag)) return false;
  if (pos_ + n > buf_->size()) { pos_ = start; Fail(); return false; }
  return Raw(p, n);
}

#define ZAV_SER_SCALAR(T, TAG)                                                                 \
  m4vSerializeFilter& m4vSerializeFilter::operator<<(T v) { Put(SerialTag::TAG, &v, sizeof v); return *this; } \
  m4vSerializeFilter& m4vSerializeFilter::operator>>(T& v) {                                   \
    T t{};                                                                                     \
    if (Get(SerialTag::TAG, &t, sizeof t)) v = t;                                              \
    return *this;                                                                              \
  }
ZAV_SER_SCALAR(std::int32_t, Int32)
ZAV_SER_SCALAR(std::uint32_t, UInt32)
ZAV_SER_SCALAR(std::int16_t, Int16)
ZAV_SER_SCALAR(std::uint16_t, UInt16)
ZAV_SER_SCALAR(std::int64_t, Int64)
ZAV_SER_SCALAR(float, Float)
ZAV_SER_SCALAR(double, Double)
#undef ZAV_SER_SCALAR

m4vSerializeFilter& m4vSerializeFilter::operator<<(bool v) {
  std::uint8_t b = v ? 1 : 0;
  Put(SerialTag::Bool, &b, 1);
  return *this;
}

m4vSerializeFilter& m4vSerializeFilter::operator>>(bool& v) {
  std::uint8_t b = 0;
  if (Get(SerialTag::Bool, &b, 1)) v = b != 0;
  return *this;
}

namespace {
// Text is stored as UTF-16 units (wchar_t is 32-bit here; characters above the BMP become pairs).
std::wstring FromUtf16(const std::vector<std::uint16_t>& u) {
  std::wstring s;
  s.reserve(u.size());
  for (std::size_t i = 0; i < u.size(); ++i) {
    std::uint32_t c = u[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (u[i + 1] - 0xDC00);
      ++i;
    }
    s.push_back(static_cast<wchar_t>(c));
  }
  return s;
}
}  // namespace

m4vSerializeFilter& m4vSerializeFilter::operator<<(const CString& v) {
  PutText(SerialTag::Text, v.str());
  return *this;
}

// The tag, the count of UTF-16 units, then the units.
void m4vSerializeFilter::PutText(zavplat::SerialTag tag, const std::wstring& s) {
  if (!storing_) { Fail(); return; }
  std::uint32_t n = 0;
  for (wchar_t wc : s) n += (static_cast<std::uint32_t>(wc) >= 0x10000 && static_cast<std::uint32_t>(wc) <= 0x10FFFF) ? 2 : 1;
  Room(1 + sizeof n + n * 2ull);
  buf_->bytes().push_back(static_cast<std::uint8_t>(tag));
  Append(&n, sizeof n);
  for (wchar_t wc : s) {
    auto c = static_cast<std::uint32_t>(wc);
    if (c >= 0x10000 && c <= 0x10FFFF) {
      c -= 0x10000;
      const std::uint16_t pair[2] = {static_cast<std::uint16_t>(0xD800 + (c >> 10)),
                                     static_cast<std::uint16_t>(0xDC00 + (c & 0x3FF))};
      Append(pair, sizeof pair);
    } else {
      const auto unit = static_cast<std::uint16_t>(c);
      Append(&unit, sizeof unit);
    }
  }
}

bool m4vSerializeFilter::ReadUtf16(SerialTag tag, CString& v) {
  const std::size_t start = pos_;
  std::uint32_t n = 0;
  if (!Expect(tag) || !Raw(&n, sizeof n)) return false;
  // The count is checked before anything is allocated: a damaged count never asks for memory.
  if (n > kMaxTextUnits || n * 2ull > BytesLeft()) {
    pos_ = start;
    Fail();
    return false;
  }
  std::vector<std::uint16_t> u(n);
  if (n) Raw(u.data(), n * 2ull);
  v = CString(FromUtf16(u));
  return true;
}

m4vSerializeFilter& m4vSerializeFilter::operator>>(CString& v) {
  ReadUtf16(SerialTag::Text, v);
  return *this;
}

void m4vSerializeFilter::WriteWString(const wchar_t* s) { PutText(SerialTag::WText, s ? std::wstring(s) : std::wstring()); }

bool m4vSerializeFilter::ReadWString(CString& s) { return ReadUtf16(SerialTag::WText, s); }

void m4vSerializeFilter::WriteBytes(const void* p, std::size_t n) {
  if (!storing_) { Fail(); return; }
  auto len = static_cast<std::uint32_t>(n);
  Room(1 + sizeof len + n);
  Put(SerialTag::Bytes, &len, sizeof len);  // the tag, the length, then the bytes after them
  Append(p, n);
}

bool m4vSerializeFilter::ReadBytes(void* p, std::size_t n) {
  const std::size_t start = pos_;
  std::uint32_t len = 0;
  if (!Expect(SerialTag::Bytes) || !Raw(&len, sizeof len)) return false;
  if (len != n) { pos_ = start; Fail(); return false; }
  // Raw checks the bytes left before it copies: nothing is copied from a short stream.
  if (n && !Raw(p, n)) { pos_ = start; return false; }
  return true;
}

bool m4vSerializeFilter::ReadBytes(std::vector<std::uint8_t>& out) {
  const std::size_t start = pos_;
  std::uint32_t len = 0;
  if (!Expect(SerialTag::Bytes) || !Raw(&len, sizeof len)) return false;
  if (len > BytesLeft()) { pos_ = start; Fail(); return false; }
  const auto* from = buf_->bytes().data() + pos_;
  out.assign(from, from + len);
  pos_ += len;
  return true;
}

vDrawSerializeMemory::vDrawSerializeMemory(bool storing, int state)
    : m4vSerializeFilter(storing, kCurrentSPVersion), savedState_(m_dwState) {
  m_dwState = state;
}

vDrawSerializeMemory::~vDrawSerializeMemory() { m_dwState = savedState_; }

vDrawMemStream::vDrawMemStream(vDrawBinaryData* buffer, bool storing)
    : m4vSerializeFilter(buffer, storing, kCurrentSPVersion), savedState_(m_dwState) {
  if (m_dwState == 0) m_dwState = 2;
}

vDrawMemStream::~vDrawMemStream() { m_dwState = savedState_; }
