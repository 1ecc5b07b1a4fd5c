// The 160-byte block: 80 little-endian 16-bit words, written byte by byte so the layout does
// not depend on the host's byte order.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "sscs/sscs.h"

using namespace zavplat;

namespace {

constexpr int kWordClass = 0, kWordSubKind = 1, kWordDims = 2, kWordName = 12, kNameBytes = 32;
constexpr int kWordMaterial = 28, kWordFamily = 29;
// Components of an assembly: kSscsMaxParts slots of 12 words from word 30: [0] class id with
// the orient bits in the high byte, [1..9] dimensions 0..8 in 0.1 mm, [10] dx, [11] dy in 0.1 mm.
constexpr int kWordParts = 30, kPartWords = 12;

int16_t GetWord(const unsigned char* b, int i) {
  return static_cast<int16_t>(static_cast<uint16_t>(b[2 * i] | (b[2 * i + 1] << 8)));
}

void SetWord(unsigned char* b, int i, int v) {
  const uint16_t u = static_cast<uint16_t>(v & 0xFFFF);
  b[2 * i] = static_cast<unsigned char>(u & 0xFF);
  b[2 * i + 1] = static_cast<unsigned char>(u >> 8);
}

bool Tenths(double mm, int& out) {
  const long t = std::lround(mm * 10);
  if (t < -32768 || t > 32767) return false;
  out = static_cast<int>(t);
  return true;
}

bool WriteParts(const SSCS_Object& s, unsigned char* b) {
  for (int k = 0; k < s.GetPartCount(); ++k) {
    const SSCS_Part& part = *s.GetPart(k);
    const int w = kWordParts + k * kPartWords;
    int v = 0;
    if (part.section->GetDimMm(9) != 0) return false;  // a tenth dimension has no room
    SetWord(b, w, part.section->GetRTTI().GetID() | (part.orient << 8));
    for (int i = 0; i < 9; ++i) {
      if (!Tenths(part.section->GetDimMm(i), v)) return false;
      SetWord(b, w + 1 + i, v);
    }
    if (!Tenths(part.dx, v)) return false;
    SetWord(b, w + 10, v);
    if (!Tenths(part.dy, v)) return false;
    SetWord(b, w + 11, v);
  }
  return true;
}

// A component comes back as the catalogue section of that class and size when there is one
// (with its name and sub-kind), otherwise as an unnamed section of those dimensions.
bool ReadParts(const unsigned char* b, std::vector<SSCS_Part>& parts) {
  parts.clear();
  for (int k = 0; k < kSscsMaxParts; ++k) {
    const int w = kWordParts + k * kPartWords;
    const int head = static_cast<uint16_t>(GetWord(b, w));
    if (head == 0) break;
    const SSCS_RTTI* cls = SSCS_RTTI::FromID(head & 0xFF);
    if (!cls || cls == &SSCS_Object::RTTI || cls->Form() == kFormAssembly) return false;
    std::array<double, 10> dims{};
    for (int i = 0; i < 9; ++i) dims[i] = GetWord(b, w + 1 + i) / 10.0;
    SSCS section = SSCS_Factory::Create(*cls, 0, dims, "");
    for (const SSCS& c : SSCS_Data::All()) {
      bool same = &c->GetRTTI() == cls;
      for (int i = 0; i < 10 && same; ++i)
        same = std::lround(c->GetDimMm(i) * 10) == std::lround(dims[i] * 10);
      if (same) {
        section = c;
        break;
      }
    }
    if (!section->MakeShape()) return false;
    parts.push_back({section, head >> 8, GetWord(b, w + 10) / 10.0, GetWord(b, w + 11) / 10.0});
  }
  return true;
}

}  // namespace

namespace zavplat {

void SscsBlockTo40Ints(const void* block160, int out[40]) {
  const auto* b = static_cast<const unsigned char*>(block160);
  for (int i = 0; i < 40; ++i) {
    const uint32_t u = uint32_t(b[4 * i]) | (uint32_t(b[4 * i + 1]) << 8) |
                       (uint32_t(b[4 * i + 2]) << 16) | (uint32_t(b[4 * i + 3]) << 24);
    out[i] = static_cast<int32_t>(u);
  }
}

void SscsBlockFrom40Ints(const int in[40], void* block160) {
  auto* b = static_cast<unsigned char*>(block160);
  for (int i = 0; i < 40; ++i) {
    const uint32_t u = static_cast<uint32_t>(in[i]);
    for (int k = 0; k < 4; ++k) b[4 * i + k] = static_cast<unsigned char>((u >> (8 * k)) & 0xFF);
  }
}

void SscsBlockFrom80Values(const int* values, int count, void* block160) {
  auto* b = static_cast<unsigned char*>(block160);
  std::memset(b, 0, kSscsBlockBytes);
  if (!values) return;
  for (int i = 0; i < 80 && i < count; ++i) SetWord(b, i, values[i]);
}

void SscsBlockTo80Values(const void* block160, int out[80]) {
  const auto* b = static_cast<const unsigned char*>(block160);
  for (int i = 0; i < 80; ++i) out[i] = GetWord(b, i);
}

}  // namespace zavplat

bool SSCS_Convert::SSCSToDataBlock160(const SSCS& s, void* block160) {
  if (!s || !block160) return false;
  if (s->GetName().size() >= kNameBytes) return false;
  unsigned char b[kSscsBlockBytes] = {};
  SetWord(b, kWordClass, s->GetRTTI().GetID());
  SetWord(b, kWordSubKind, s->GetSubKind());
  for (int i = 0; i < 10; ++i) {
    const long tenths = std::lround(s->GetDimMm(i) * 10);
    if (tenths < -32768 || tenths > 32767) return false;  // beyond the block's range
    SetWord(b, kWordDims + i, static_cast<int>(tenths));
  }
  std::memcpy(b + 2 * kWordName, s->GetName().data(), s->GetName().size());
  SetWord(b, kWordMaterial, s->GetMaterial());
  SetWord(b, kWordFamily, s->GetFamily());
  if (!WriteParts(*s, b)) return false;
  std::memcpy(block160, b, kSscsBlockBytes);
  return true;
}

bool SSCS_Convert::DataBlock160ToSSCS(SSCS& out, const void* block160) {
  out.Release();
  if (!block160) return false;
  const auto* b = static_cast<const unsigned char*>(block160);
  const SSCS_RTTI* cls = SSCS_RTTI::FromID(GetWord(b, kWordClass));
  if (!cls || cls == &SSCS_Object::RTTI) return false;
  const char* name = reinterpret_cast<const char*>(b + 2 * kWordName);
  const std::size_t len = strnlen(name, kNameBytes);
  if (len == kNameBytes) return false;  // no terminator: not a block of ours
  std::array<double, 10> dims{};
  for (int i = 0; i < 10; ++i) dims[i] = GetWord(b, kWordDims + i) / 10.0;
  SSCS s = SSCS_Factory::Create(*cls, GetWord(b, kWordSubKind), dims, std::string(name, len),
                                GetWord(b, kWordMaterial));
  if (cls->Form() == kFormAssembly) {
    std::vector<SSCS_Part> parts;
    if (!ReadParts(b, parts)) return false;
    // An assembly block without components keeps its data and has no geometry.
    if (!parts.empty()) {
      s = SSCS_Factory::CreateAssembly(*cls, parts, std::string(name, len),
                                       GetWord(b, kWordMaterial));
      if (!s || !s->MakeShape()) return false;
    }
  } else if (cls->Form() != kFormNone && !s->MakeShape()) {
    return false;  // a class with geometry must describe a real shape
  }
  out = s;
  return true;
}

bool SSCS_Convert::SSCSNormalToDataSpecial(const SSCS& s, std::string& name, short values[10]) {
  if (!s || !values || s->GetFamily() == 0) return false;
  const auto& d = s->GetDims();
  short v[10] = {26, static_cast<short>(s->GetFamily()), static_cast<short>(s->GetSubKind())};
  auto mm = [](double x) { return static_cast<short>(std::lround(x)); };
  switch (s->GetRTTI().Form()) {
    case kFormH:
    case kFormChannel:  // s2 H, s4 B, s5 tf, s6 tw
      v[3] = mm(d[0]); v[5] = mm(d[1]); v[6] = mm(d[3]); v[7] = mm(d[2]);
      break;
    case kFormAngle:  // s2 long leg, s4 short leg, s5 = s6 = t
      v[3] = mm(d[0]); v[5] = mm(d[1]); v[6] = mm(d[2]); v[7] = mm(d[2]);
      break;
    case kFormPipe:  // s2 D, s5 = s6 = t
      v[3] = mm(d[0]); v[6] = mm(d[1]); v[7] = mm(d[1]);
      break;
    case kFormBox:  // s2 H, s4 B, s5 = s6 = t
      v[3] = mm(d[0]); v[5] = mm(d[1]); v[6] = mm(d[2]); v[7] = mm(d[2]);
      break;
    default:
      return false;
  }
  std::memcpy(values, v, sizeof v);
  name = s->GetName();
  return true;
}

bool SSCS_Convert::DataSpecialToSSCSNormal(SSCS& out, const std::string& name,
                                           const short values[10]) {
  out.Release();
  if (!values) return false;
  out = SSCS_QueryEx::GetNormal(values[1], values[2], name, values[4]);
  if (!out && name.empty()) {
    const int rec[9] = {values[1], values[2], values[3], values[4], values[5],
                        values[6], values[7], values[8], values[9]};
    out = SSCS_QueryEx::GetNormal(values[1], values[2], SscsShortRecordText(rec), values[4]);
  }
  return out.IsValid();
}
