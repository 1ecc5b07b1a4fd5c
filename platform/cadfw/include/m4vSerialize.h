// The framework's serializer: one filter carries the direction, the stream's SP version and
// typed values (int32, uint32, float, double, bool, text, wide text, raw bytes).
//
// Stored form: each value is a one-byte type tag followed by its little-endian bytes; text
// is a uint32 count of UTF-16 units followed by the units; wide text is the same with its
// own tag (the zero-terminated form of the API); raw bytes are a uint32 length and the bytes.
// Reading a value of another tag, or past the end, sets the failure flag and leaves the
// variable unchanged: a broken stream never reads as zeros. Counts of text and raw bytes are
// checked against the bytes left in the stream (text also against kMaxTextUnits) before any
// memory is taken, so a damaged count fails the read instead of asking for gigabytes.
//
// Versions: the current SP version is 146 (what the libraries write). Files keep the version
// they were written with and readers see it through GetSPVersion; copies through memory and
// undo images always carry the current version.
//
// m_dwState (process-wide, set by the framework while it serializes):
//   0 idle, 1 writing a file, 6 reading a file, 2 copying through memory, 4 undo/redo image.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <afxstr.h>

class m4vDataBase;
class vDrawRxObject;

namespace zavplat {
enum class SerialTag : std::uint8_t { Int32 = 1, UInt32, Float, Double, Bool, Text, WText, Bytes, Int16, UInt16, Int64 };
}

class vDrawBinaryData {
 public:
  std::vector<std::uint8_t>& bytes() { return bytes_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::size_t size() const { return bytes_.size(); }

 private:
  std::vector<std::uint8_t> bytes_;
};

class m4vSerializeFilter {
 public:
  enum { kCurrentSPVersion = 146 };
  // The longest text a stream may hold (UTF-16 units).
  static constexpr std::uint32_t kMaxTextUnits = 1u << 24;
  static int m_dwState;
  static int CurrentSPVersion();

  // Writing filter over its own buffer at the given version.
  explicit m4vSerializeFilter(bool storing = true, int version = kCurrentSPVersion);
  m4vSerializeFilter(vDrawBinaryData* buffer, bool storing, int version = kCurrentSPVersion);
  virtual ~m4vSerializeFilter();

  bool IsStoring() const { return storing_; }
  bool IsLoading() const { return !storing_; }
  int GetSPVersion() const { return version_; }
  void SetSPVersion(int v) { version_ = v; }
  // Switches a written stream to reading from its start.
  void SetToRead();
  void SetToWrite();
  bool IsBad() const { return bad_; }
  // A reader that finds the stream damaged (a count out of bounds, say) marks it so that every
  // later read fails and the caller sees the failure.
  void SetBad() { Fail(); }
  std::size_t Tell() const { return pos_; }
  bool AtEnd() const;
  // Bytes not read yet: readers bound the counts they read by it before they allocate.
  std::size_t BytesLeft() const;

  m4vDataBase* GetDatabase() const { return db_; }
  void SetDatabase(m4vDataBase* db) { db_ = db; }

  m4vSerializeFilter& operator<<(std::int32_t v);
  m4vSerializeFilter& operator<<(std::uint32_t v);
  m4vSerializeFilter& operator<<(std::int16_t v);
  m4vSerializeFilter& operator<<(std::uint16_t v);
  m4vSerializeFilter& operator<<(std::int64_t v);
  m4vSerializeFilter& operator<<(float v);
  m4vSerializeFilter& operator<<(double v);
  m4vSerializeFilter& operator<<(bool v);
  m4vSerializeFilter& operator<<(const CString& v);
  m4vSerializeFilter& operator>>(std::int32_t& v);
  m4vSerializeFilter& operator>>(std::uint32_t& v);
  m4vSerializeFilter& operator>>(std::int16_t& v);
  m4vSerializeFilter& operator>>(std::uint16_t& v);
  m4vSerializeFilter& operator>>(std::int64_t& v);
  m4vSerializeFilter& operator>>(float& v);
  m4vSerializeFilter& operator>>(double& v);
  m4vSerializeFilter& operator>>(bool& v);
  m4vSerializeFilter& operator>>(CString& v);

  // Wide text written zero-terminated by the API (the terminator is not stored).
  void WriteWString(const wchar_t* s);
  bool ReadWString(CString& s);
  void WriteBytes(const void* p, std::size_t n);
  // Reads exactly n bytes written by WriteBytes; false (and nothing copied) otherwise.
  bool ReadBytes(void* p, std::size_t n);
  // Reads a raw-byte block of any length.
  bool ReadBytes(std::vector<std::uint8_t>& out);

  vDrawBinaryData* buffer() { return buf_; }

 protected:
  void Put(zavplat::SerialTag tag, const void* p, std::size_t n);
  void PutText(zavplat::SerialTag tag, const std::wstring& s);
  void Room(std::size_t n);
  void Append(const void* p, std::size_t n);
  bool Get(zavplat::SerialTag tag, void* p, std::size_t n);
  bool Expect(zavplat::SerialTag tag);
  bool Raw(void* p, std::size_t n);
  bool ReadUtf16(zavplat::SerialTag tag, CString& v);
  void Fail();

  vDrawBinaryData own_;
  vDrawBinaryData* buf_;
  std::size_t pos_ = 0;
  bool storing_;
  int version_;
  bool bad_ = false;
  m4vDataBase* db_ = nullptr;
};

// Memory filter of the copy path below framework version 200: (storing, state).
class vDrawSerializeMemory : public m4vSerializeFilter {
 public:
  vDrawSerializeMemory(bool storing = true, int state = 2);
  ~vDrawSerializeMemory() override;

 private:
  int savedState_;
};

// Memory stream of the copy path at framework version 200 and above.
class vDrawMemStream : public m4vSerializeFilter {
 public:
  explicit vDrawMemStream(vDrawBinaryData* buffer, bool storing = true);
  ~vDrawMemStream() override;
  void openForRead() { SetToRead(); }

 private:
  int savedState_;
};

// Sets m_dwState for a scope.
namespace zavplat {
class SerializeStateScope {
 public:
  explicit SerializeStateScope(int state) : saved_(m4vSerializeFilter::m_dwState) { m4vSerializeFilter::m_dwState = state; }
  ~SerializeStateScope() { m4vSerializeFilter::m_dwState = saved_; }

 private:
  int saved_;
};
}  // namespace zavplat
