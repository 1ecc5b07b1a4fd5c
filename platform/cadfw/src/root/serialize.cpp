#include "m4vSerialize.h"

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

void m4vSerializeFilter::Fail() { bad_ = true; }

void m4vSerializeFilter::Put(SerialTag tag, const void* p, std::size_t n) {
  if (!storing_) { Fail(); return; }
  auto& b = buf_->bytes();
  b.push_back(static_cast<std::uint8_t>(tag));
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
// Text as UTF-16 units (wchar_t is 32-bit here; characters above the BMP become pairs).
std::vector<std::uint16_t> ToUtf16(const std::wstring& s) {
  std::vector<std::uint16_t> out;
  out.reserve(s.size());
  for (wchar_t wc : s) {
    auto c = static_cast<std::uint32_t>(wc);
    if (c >= 0x10000 && c <= 0x10FFFF) {
      c -= 0x10000;
      out.push_back(static_cast<std::uint16_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<std::uint16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      out.push_back(static_cast<std::uint16_t>(c));
    }
  }
  return out;
}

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
  auto u = ToUtf16(v.str());
  auto n = static_cast<std::uint32_t>(u.size());
  std::vector<std::uint8_t> tmp(sizeof n + u.size() * 2);
  std::memcpy(tmp.data(), &n, sizeof n);
  if (!u.empty()) std::memcpy(tmp.data() + sizeof n, u.data(), u.size() * 2);
  Put(SerialTag::Text, tmp.data(), tmp.size());
  return *this;
}

m4vSerializeFilter& m4vSerializeFilter::operator>>(CString& v) {
  std::size_t start = pos_;
  std::uint32_t n = 0;
  if (!Expect(SerialTag::Text) || !Raw(&n, sizeof n)) return *this;
  std::vector<std::uint16_t> u(n);
  if (n && !Raw(u.data(), n * 2ull)) { pos_ = start; return *this; }
  v = CString(FromUtf16(u));
  return *this;
}

void m4vSerializeFilter::WriteWString(const wchar_t* s) {
  auto u = ToUtf16(s ? std::wstring(s) : std::wstring());
  auto n = static_cast<std::uint32_t>(u.size());
  std::vector<std::uint8_t> tmp(sizeof n + u.size() * 2);
  std::memcpy(tmp.data(), &n, sizeof n);
  if (!u.empty()) std::memcpy(tmp.data() + sizeof n, u.data(), u.size() * 2);
  Put(SerialTag::WText, tmp.data(), tmp.size());
}

bool m4vSerializeFilter::ReadWString(CString& s) {
  std::size_t start = pos_;
  std::uint32_t n = 0;
  if (!Expect(SerialTag::WText) || !Raw(&n, sizeof n)) return false;
  std::vector<std::uint16_t> u(n);
  if (n && !Raw(u.data(), n * 2ull)) { pos_ = start; return false; }
  s = CString(FromUtf16(u));
  return true;
}

void m4vSerializeFilter::WriteBytes(const void* p, std::size_t n) {
  if (!storing_) { Fail(); return; }
  auto len = static_cast<std::uint32_t>(n);
  Put(SerialTag::Bytes, &len, sizeof len);  // the tag, the length, then the bytes after them
  const auto* c = static_cast<const std::uint8_t*>(p);
  if (n) buf_->bytes().insert(buf_->bytes().end(), c, c + n);
}

bool m4vSerializeFilter::ReadBytes(void* p, std::size_t n) {
  std::size_t start = pos_;
  std::uint32_t len = 0;
  if (!Expect(SerialTag::Bytes) || !Raw(&len, sizeof len)) return false;
  if (len != n) { pos_ = start; Fail(); return false; }
  std::vector<std::uint8_t> tmp(n);
  if (n && !Raw(tmp.data(), n)) { pos_ = start; return false; }
  if (n) std::memcpy(p, tmp.data(), n);
  return true;
}

bool m4vSerializeFilter::ReadBytes(std::vector<std::uint8_t>& out) {
  std::size_t start = pos_;
  std::uint32_t len = 0;
  if (!Expect(SerialTag::Bytes) || !Raw(&len, sizeof len)) return false;
  std::vector<std::uint8_t> tmp(len);
  if (len && !Raw(tmp.data(), len)) { pos_ = start; return false; }
  out.swap(tmp);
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
