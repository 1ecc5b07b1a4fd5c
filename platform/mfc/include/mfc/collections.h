// MFC collections: CArray over a contiguous vector, CList as a doubly linked list with POSITION
// handles, CMap as MFC's chained hash table (a fixed bucket count, 17 unless InitHashTable says
// otherwise, never rehashed; new entries at the head of their chain; iteration bucket by bucket).
// Index errors throw std::out_of_range where MFC throws its invalid-argument exception.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include <windows.h>
#include "afxstr.h"
#include "mfc/object.h"

struct zavplat_POSITION_tag {};
using POSITION = zavplat_POSITION_tag*;
#define BEFORE_START_POSITION (reinterpret_cast<POSITION>(static_cast<std::intptr_t>(-1)))

// ---- CArray ---------------------------------------------------------------------------------

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
 public:
  CArray() = default;

  INT_PTR GetSize() const { return static_cast<INT_PTR>(v_.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  BOOL IsEmpty() const { return v_.empty(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  // growBy only tunes how much room is reserved ahead; -1 keeps the previous setting.
  void SetSize(INT_PTR newSize, INT_PTR growBy = -1) {
    if (growBy >= 0) growBy_ = growBy;
    size_t n = newSize > 0 ? static_cast<size_t>(newSize) : 0;
    if (n > v_.capacity() && growBy_ > 0) v_.reserve(n + static_cast<size_t>(growBy_));
    v_.resize(n);
  }
  void FreeExtra() { v_.shrink_to_fit(); }
  void RemoveAll() { v_.clear(); }

  const TYPE& GetAt(INT_PTR i) const { return v_.at(static_cast<size_t>(i)); }
  TYPE& GetAt(INT_PTR i) { return v_.at(static_cast<size_t>(i)); }
  void SetAt(INT_PTR i, ARG_TYPE e) { v_.at(static_cast<size_t>(i)) = e; }
  const TYPE& ElementAt(INT_PTR i) const { return GetAt(i); }
  TYPE& ElementAt(INT_PTR i) { return GetAt(i); }
  const TYPE& operator[](INT_PTR i) const { return GetAt(i); }
  TYPE& operator[](INT_PTR i) { return GetAt(i); }
  const TYPE* GetData() const { return v_.empty() ? nullptr : v_.data(); }
  TYPE* GetData() { return v_.empty() ? nullptr : v_.data(); }

  void SetAtGrow(INT_PTR i, ARG_TYPE e) {
    if (i < 0) GetAt(i);  // throws
    TYPE copy(e);         // e may live in this array
    if (static_cast<size_t>(i) >= v_.size()) v_.resize(static_cast<size_t>(i) + 1);
    v_[static_cast<size_t>(i)] = std::move(copy);
  }
  INT_PTR Add(ARG_TYPE e) {
    v_.push_back(e);
    return GetSize() - 1;
  }
  INT_PTR Append(const CArray& src) {
    INT_PTR old = GetSize();
    if (&src == this) {
      std::vector<TYPE> copy(v_);
      v_.insert(v_.end(), copy.begin(), copy.end());
    } else {
      v_.insert(v_.end(), src.v_.begin(), src.v_.end());
    }
    return old;
  }
  void Copy(const CArray& src) {
    if (&src != this) v_ = src.v_;
  }
  // Inserting past the end grows the array first, as MFC does.
  void InsertAt(INT_PTR index, ARG_TYPE e, INT_PTR count = 1) {
    if (index < 0 || count < 0) GetAt(-1);  // throws
    TYPE copy(e);
    if (static_cast<size_t>(index) > v_.size()) v_.resize(static_cast<size_t>(index));
    v_.insert(v_.begin() + index, static_cast<size_t>(count), copy);
  }
  void InsertAt(INT_PTR start, const CArray* src) {
    if (!src || src->IsEmpty()) return;
    std::vector<TYPE> copy(src->v_);
    if (start < 0) GetAt(-1);
    if (static_cast<size_t>(start) > v_.size()) v_.resize(static_cast<size_t>(start));
    v_.insert(v_.begin() + start, copy.begin(), copy.end());
  }
  void RemoveAt(INT_PTR index, INT_PTR count = 1) {
    if (index < 0 || count < 0 || index + count > GetSize()) GetAt(-1);  // throws
    v_.erase(v_.begin() + index, v_.begin() + index + count);
  }

  // Standard iteration, for range-for in new code.
  auto begin() { return v_.begin(); }
  auto end() { return v_.end(); }
  auto begin() const { return v_.begin(); }
  auto end() const { return v_.end(); }

 private:
  std::vector<TYPE> v_;
  INT_PTR growBy_ = 0;
};

class CStringArray : public CArray<CString, LPCTSTR> {
 public:
  INT_PTR Add(const CString& s) { return CArray<CString, LPCTSTR>::Add(s.GetString()); }
  INT_PTR Add(LPCTSTR s) { return CArray<CString, LPCTSTR>::Add(s ? s : L""); }
};
using CUIntArray = CArray<UINT, UINT>;
using CDWordArray = CArray<DWORD, DWORD>;
using CWordArray = CArray<WORD, WORD>;
using CByteArray = CArray<BYTE, BYTE>;
using CPtrArray = CArray<void*, void*>;
using CObArray = CArray<CObject*, CObject*>;

// ---- CList ----------------------------------------------------------------------------------

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
  struct Node {
    Node* next;
    Node* prev;
    TYPE data;
  };
  static Node* N(POSITION p) { return reinterpret_cast<Node*>(p); }
  static POSITION P(Node* n) { return reinterpret_cast<POSITION>(n); }

 public:
  explicit CList(INT_PTR /*blockSize*/ = 10) {}
  CList(const CList&) = delete;
  CList& operator=(const CList&) = delete;
  ~CList() override { RemoveAll(); }

  INT_PTR GetCount() const { return count_; }
  INT_PTR GetSize() const { return count_; }
  BOOL IsEmpty() const { return count_ == 0; }

  TYPE& GetHead() { return Checked(head_)->data; }
  const TYPE& GetHead() const { return Checked(head_)->data; }
  TYPE& GetTail() { return Checked(tail_)->data; }
  const TYPE& GetTail() const { return Checked(tail_)->data; }

  POSITION AddHead(ARG_TYPE e) { return InsertBefore(P(head_), e); }
  POSITION AddTail(ARG_TYPE e) { return InsertAfter(P(tail_), e); }
  void AddTail(const CList* other) {
    if (other)
      for (Node* n = other->head_; n; n = n->next) AddTail(n->data);
  }
  TYPE RemoveHead() {
    TYPE v = Checked(head_)->data;
    RemoveAt(P(head_));
    return v;
  }
  TYPE RemoveTail() {
    TYPE v = Checked(tail_)->data;
    RemoveAt(P(tail_));
    return v;
  }
  void RemoveAll() {
    for (Node* n = head_; n;) {
      Node* next = n->next;
      delete n;
      n = next;
    }
    head_ = tail_ = nullptr;
    count_ = 0;
  }

  POSITION GetHeadPosition() const { return P(head_); }
  POSITION GetTailPosition() const { return P(tail_); }
  TYPE& GetNext(POSITION& pos) {
    Node* n = Checked(N(pos));
    pos = P(n->next);
    return n->data;
  }
  const TYPE& GetNext(POSITION& pos) const {
    Node* n = Checked(N(pos));
    pos = P(n->next);
    return n->data;
  }
  TYPE& GetPrev(POSITION& pos) {
    Node* n = Checked(N(pos));
    pos = P(n->prev);
    return n->data;
  }
  const TYPE& GetPrev(POSITION& pos) const {
    Node* n = Checked(N(pos));
    pos = P(n->prev);
    return n->data;
  }
  TYPE& GetAt(POSITION pos) { return Checked(N(pos))->data; }
  const TYPE& GetAt(POSITION pos) const { return Checked(N(pos))->data; }
  void SetAt(POSITION pos, ARG_TYPE e) { Checked(N(pos))->data = e; }

  // A null position inserts at the head (InsertBefore) or the tail (InsertAfter).
  POSITION InsertBefore(POSITION pos, ARG_TYPE e) {
    Node* at = N(pos);
    Node* n = new Node{at, at ? at->prev : tail_, TYPE(e)};
    if (!at) n->prev = nullptr, n->next = head_;
    Link(n);
    return P(n);
  }
  POSITION InsertAfter(POSITION pos, ARG_TYPE e) {
    Node* at = N(pos);
    Node* n = new Node{at ? at->next : nullptr, at, TYPE(e)};
    if (!at) n->prev = tail_;
    Link(n);
    return P(n);
  }
  void RemoveAt(POSITION pos) {
    Node* n = Checked(N(pos));
    (n->prev ? n->prev->next : head_) = n->next;
    (n->next ? n->next->prev : tail_) = n->prev;
    delete n;
    --count_;
  }
  POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const {
    for (Node* n = startAfter ? N(startAfter)->next : head_; n; n = n->next)
      if (n->data == value) return P(n);
    return nullptr;
  }
  POSITION FindIndex(INT_PTR index) const {
    if (index < 0 || index >= count_) return nullptr;
    Node* n = head_;
    while (index--) n = n->next;
    return P(n);
  }

 private:
  static Node* Checked(Node* n) {
    if (!n) throw std::out_of_range("CList: null position");
    return n;
  }
  void Link(Node* n) {
    (n->prev ? n->prev->next : head_) = n;
    (n->next ? n->next->prev : tail_) = n;
    ++count_;
  }
  Node* head_ = nullptr;
  Node* tail_ = nullptr;
  INT_PTR count_ = 0;
};

using CStringList = CList<CString, LPCTSTR>;
using CPtrList = CList<void*, void*>;
using CObList = CList<CObject*, CObject*>;

// ---- hashing --------------------------------------------------------------------------------

namespace zavplat {
// MFC's default hash of a 32-bit value (a Park-Miller step, computed in 32-bit long arithmetic).
inline UINT MfcLongHash(std::int32_t v) {
  std::int64_t q = v / 127773, r = v % 127773;
  std::int64_t h = 16807 * r - 2836 * q;
  if (h < 0) h += 2147483647;
  return static_cast<UINT>(h);
}
// MFC's string hash: h = h * 33 + ch over the characters (chars of narrow text sign-extended).
template <class Ch>
inline UINT MfcStringHash(const Ch* s) {
  UINT h = 0;
  if (s)
    for (; *s; ++s) h = (h << 5) + h + static_cast<UINT>(*s);
  return h;
}
}  // namespace zavplat

// The key hash CMap calls as HashKey<ARG_KEY>(key); specialise it for own key types.
// Integers hash by their value as a 32-bit long (wider unsigned keys by their low 32 bits);
// signed 64-bit keys combine the hashes of both halves, as MFC's __int64 specialisation does.
template <class ARG_KEY>
inline UINT HashKey(ARG_KEY key) {
  using K = std::remove_cv_t<std::remove_reference_t<ARG_KEY>>;
  if constexpr (std::is_enum_v<K>) {
    return HashKey<std::underlying_type_t<K>>(static_cast<std::underlying_type_t<K>>(key));
  } else if constexpr (std::is_pointer_v<K>) {
    return zavplat::MfcLongHash(static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(key)));
  } else if constexpr (std::is_integral_v<K> && std::is_signed_v<K> && sizeof(K) == 8) {
    auto u = static_cast<std::uint64_t>(key);
    return zavplat::MfcLongHash(static_cast<std::int32_t>(u & 0xffffffffu)) ^
           zavplat::MfcLongHash(static_cast<std::int32_t>(u >> 32));
  } else if constexpr (std::is_integral_v<K>) {
    return zavplat::MfcLongHash(static_cast<std::int32_t>(static_cast<std::uint64_t>(key)));
  } else if constexpr (std::is_floating_point_v<K>) {
    return zavplat::MfcLongHash(static_cast<std::int32_t>(key));
  } else {
    static_assert(std::is_integral_v<K>, "specialise HashKey for this key type");
    return 0;
  }
}
template <> inline UINT HashKey<LPCWSTR>(LPCWSTR key) { return zavplat::MfcStringHash(key); }
template <> inline UINT HashKey<LPWSTR>(LPWSTR key) { return zavplat::MfcStringHash(key); }
template <> inline UINT HashKey<LPCSTR>(LPCSTR key) { return zavplat::MfcStringHash(key); }
template <> inline UINT HashKey<LPSTR>(LPSTR key) { return zavplat::MfcStringHash(key); }
template <> inline UINT HashKey<const CString&>(const CString& key) { return zavplat::MfcStringHash(key.GetString()); }
template <> inline UINT HashKey<CString>(CString key) { return zavplat::MfcStringHash(key.GetString()); }

namespace zavplat {
template <class ARG_KEY>
struct TemplateHash {
  UINT operator()(ARG_KEY key) const { return HashKey<ARG_KEY>(key); }
};
// The non-template maps of words and pointers hash by the value shifted right by 4.
struct ShiftHash {
  UINT operator()(WORD key) const { return static_cast<UINT>(key) >> 4; }
  UINT operator()(void* key) const { return static_cast<UINT>(reinterpret_cast<std::uintptr_t>(key) >> 4); }
};

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class HASH>
class HashMap : public CObject {
 public:
  struct CPair {
    const KEY key;
    VALUE value;

   protected:
    explicit CPair(ARG_KEY k) : key(k), value() {}
  };

 private:
  struct CAssoc : CPair {
    explicit CAssoc(ARG_KEY k) : CPair(k) {}
    CAssoc* next = nullptr;
    UINT hash = 0;
  };

 public:
  explicit HashMap(INT_PTR /*blockSize*/ = 10) {}
  HashMap(const HashMap&) = delete;
  HashMap& operator=(const HashMap&) = delete;
  ~HashMap() override { RemoveAll(); }

  INT_PTR GetCount() const { return count_; }
  INT_PTR GetSize() const { return count_; }
  BOOL IsEmpty() const { return count_ == 0; }
  UINT GetHashTableSize() const { return size_; }

  // Sets the bucket count used when the table is next made (now, when allocNow). The table is
  // meant to be sized while empty; entries already present are carried into the new table.
  void InitHashTable(UINT size, BOOL allocNow = TRUE) {
    if (size == 0) size = 1;
    std::vector<CAssoc*> old;
    for (CAssoc* a = First(); a; a = Next(a)) old.push_back(a);
    table_.clear();
    size_ = size;
    if (allocNow || !old.empty()) table_.assign(size_, nullptr);
    for (CAssoc* a : old) {
      a->next = table_[a->hash % size_];
      table_[a->hash % size_] = a;
    }
  }

  BOOL Lookup(ARG_KEY key, VALUE& value) const {
    const CAssoc* a = Find(key);
    if (!a) return FALSE;
    value = a->value;
    return TRUE;
  }
  const CPair* PLookup(ARG_KEY key) const { return Find(key); }
  CPair* PLookup(ARG_KEY key) { return Find(key); }

  VALUE& operator[](ARG_KEY key) {
    UINT h = HASH()(key);
    if (CAssoc* a = Find(key, h)) return a->value;
    if (table_.empty()) table_.assign(size_, nullptr);
    CAssoc* a = new CAssoc(key);
    a->hash = h;
    a->next = table_[h % size_];
    table_[h % size_] = a;
    ++count_;
    return a->value;
  }
  void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }

  BOOL RemoveKey(ARG_KEY key) {
    if (table_.empty()) return FALSE;
    UINT h = HASH()(key);
    for (CAssoc** link = &table_[h % size_]; *link; link = &(*link)->next) {
      CAssoc* a = *link;
      if (a->hash == h && a->key == key) {
        *link = a->next;
        delete a;
        --count_;
        return TRUE;
      }
    }
    return FALSE;
  }
  // Releases the table too; the next insertion makes a new one of the same size.
  void RemoveAll() {
    for (CAssoc*& head : table_)
      for (CAssoc* a = head; a;) {
        CAssoc* next = a->next;
        delete a;
        a = next;
      }
    table_.clear();
    count_ = 0;
  }

  POSITION GetStartPosition() const { return count_ == 0 ? nullptr : BEFORE_START_POSITION; }
  void GetNextAssoc(POSITION& pos, KEY& key, VALUE& value) const {
    CAssoc* a = pos == BEFORE_START_POSITION ? First() : reinterpret_cast<CAssoc*>(pos);
    if (!a) throw std::out_of_range("CMap: null position");
    key = a->key;
    value = a->value;
    pos = reinterpret_cast<POSITION>(Next(a));
  }
  const CPair* PGetFirstAssoc() const { return First(); }
  CPair* PGetFirstAssoc() { return First(); }
  const CPair* PGetNextAssoc(const CPair* p) const { return p ? Next(static_cast<const CAssoc*>(p)) : nullptr; }
  CPair* PGetNextAssoc(const CPair* p) { return p ? Next(static_cast<const CAssoc*>(p)) : nullptr; }

 private:
  CAssoc* Find(ARG_KEY key) const { return Find(key, HASH()(key)); }
  CAssoc* Find(ARG_KEY key, UINT h) const {
    if (table_.empty()) return nullptr;
    for (CAssoc* a = table_[h % size_]; a; a = a->next)
      if (a->hash == h && a->key == key) return a;
    return nullptr;
  }
  CAssoc* First() const {
    for (CAssoc* a : table_)
      if (a) return a;
    return nullptr;
  }
  CAssoc* Next(const CAssoc* a) const {
    if (a->next) return a->next;
    for (UINT b = a->hash % size_ + 1; b < size_; ++b)
      if (table_[b]) return table_[b];
    return nullptr;
  }

  std::vector<CAssoc*> table_;  // empty until the first insertion (or InitHashTable)
  UINT size_ = 17;
  INT_PTR count_ = 0;
};
}  // namespace zavplat

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public zavplat::HashMap<KEY, ARG_KEY, VALUE, ARG_VALUE, zavplat::TemplateHash<ARG_KEY>> {
 public:
  using zavplat::HashMap<KEY, ARG_KEY, VALUE, ARG_VALUE, zavplat::TemplateHash<ARG_KEY>>::HashMap;
};

using CMapStringToString = CMap<CString, LPCTSTR, CString, LPCTSTR>;
using CMapStringToPtr = CMap<CString, LPCTSTR, void*, void*>;
using CMapStringToOb = CMap<CString, LPCTSTR, CObject*, CObject*>;
class CMapWordToPtr : public zavplat::HashMap<WORD, WORD, void*, void*, zavplat::ShiftHash> {
 public:
  using HashMap::HashMap;
};
class CMapPtrToPtr : public zavplat::HashMap<void*, void*, void*, void*, zavplat::ShiftHash> {
 public:
  using HashMap::HashMap;
};
