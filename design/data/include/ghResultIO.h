// Arrays, maps and texts in the design library's binary result files: one layout per container
// kind (little-endian ints, floats, doubles and 64-bit keys; counts; presence flags before owned
// objects). Every writer has a reader with the same layout. A reader that meets a short read or a
// count the rest of the file cannot hold answers 0 with its container empty, so that a damaged
// file never drives allocations or leaves stale values; its caller reports the file as damaged.
// Records (notation records, design sections, force records) take part through their own
// Write(CFile&) and Read(CFile&) (the latter answering 0 on failure).
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <afx.h>
#include <afxstr.h>
#include <mfc/collections.h>
#include <mfc/file.h>

namespace ghResultIO {

// Raw values with read checking.
template <class T>
void Put(CFile& f, const T& v) {
  f.Write(&v, sizeof v);
}
template <class T>
bool Get(CFile& f, T& v) {
  T tmp{};
  if (f.Read(&tmp, sizeof tmp) != sizeof tmp) return false;
  v = tmp;
  return true;
}
// A count that the rest of the file can hold (each entry at least `minEntry` bytes).
inline bool GetCount(CFile& f, int& count, std::size_t minEntry) {
  if (!Get(f, count)) return false;
  if (count <= 0) {
    count = 0;
    return true;
  }
  const ULONGLONG rest = f.GetLength() - f.GetPosition();
  return static_cast<ULONGLONG>(count) * minEntry <= rest;
}

template <class T>
void WriteArray(CFile& f, const CArray<T, T>& a) {
  Put(f, static_cast<int>(a.GetSize()));
  for (INT_PTR i = 0; i < a.GetSize(); ++i) Put(f, a[i]);
}
template <class T>
int ReadArray(CFile& f, CArray<T, T>& a) {
  a.RemoveAll();
  int n = 0;
  if (!GetCount(f, n, sizeof(T))) return 0;
  a.SetSize(n);
  for (int i = 0; i < n; ++i)
    if (!Get(f, a[i])) {
      a.RemoveAll();
      return 0;
    }
  return 1;
}

// Maps of plain values: count, then key and value.
template <class K, class V>
void WriteValueMap(CFile& f, const CMap<K, K, V, V>& m) {
  Put(f, static_cast<int>(m.GetSize()));
  POSITION pos = m.GetStartPosition();
  while (pos) {
    K k{};
    V v{};
    m.GetNextAssoc(pos, k, v);
    Put(f, k);
    Put(f, v);
  }
}
template <class K, class V>
int ReadValueMap(CFile& f, CMap<K, K, V, V>& m) {
  m.RemoveAll();
  int n = 0;
  if (!GetCount(f, n, sizeof(K) + sizeof(V))) return 0;
  for (int i = 0; i < n; ++i) {
    K k{};
    V v{};
    if (!Get(f, k) || !Get(f, v)) {
      m.RemoveAll();
      return 0;
    }
    m[k] = v;
  }
  return 1;
}

// Maps of owned arrays, the flag before the key: count, then flag; when 1: key, array.
template <class K, class T>
void DeleteArrayMap(CMap<K, K, CArray<T, T>*, CArray<T, T>*>& m) {
  POSITION pos = m.GetStartPosition();
  while (pos) {
    K k{};
    CArray<T, T>* a = nullptr;
    m.GetNextAssoc(pos, k, a);
    delete a;
  }
  m.RemoveAll();
}
template <class K, class T>
void WriteArrayMap(CFile& f, const CMap<K, K, CArray<T, T>*, CArray<T, T>*>& m) {
  Put(f, static_cast<int>(m.GetSize()));
  POSITION pos = m.GetStartPosition();
  while (pos) {
    K k{};
    CArray<T, T>* a = nullptr;
    m.GetNextAssoc(pos, k, a);
    Put(f, a ? 1 : 0);
    if (!a) continue;
    Put(f, k);
    WriteArray(f, *a);
  }
}
template <class K, class T>
int ReadArrayMap(CFile& f, CMap<K, K, CArray<T, T>*, CArray<T, T>*>& m) {
  DeleteArrayMap(m);
  int n = 0;
  if (!GetCount(f, n, sizeof(int))) return 0;
  for (int i = 0; i < n; ++i) {
    int flag = 0;
    if (!Get(f, flag)) return DeleteArrayMap(m), 0;
    if (flag != 1) continue;  // an empty slot: no entry
    K k{};
    auto* a = new CArray<T, T>;
    if (!Get(f, k) || !ReadArray(f, *a)) {
      delete a;
      return DeleteArrayMap(m), 0;
    }
    delete m[k];  // a repeated key keeps the last array
    m[k] = a;
  }
  return 1;
}

// Standard maps of owned records, the flag before the key: count, then flag; when 1: key, record.
template <class K, class R>
void WriteRecordMap(CFile& f, const std::map<K, std::unique_ptr<R>>& m) {
  Put(f, static_cast<int>(m.size()));
  for (const auto& [key, v] : m) {
    Put(f, v ? 1 : 0);
    if (!v) continue;
    Put(f, key);
    v->Write(f);
  }
}
template <class K, class R>
int ReadRecordMap(CFile& f, std::map<K, std::unique_ptr<R>>& m) {
  m.clear();
  int n = 0;
  if (!GetCount(f, n, sizeof(int))) return 0;
  for (int i = 0; i < n; ++i) {
    int flag = 0;
    if (!Get(f, flag)) return m.clear(), 0;
    if (flag != 1) continue;
    K key{};
    auto v = std::make_unique<R>();
    if (!Get(f, key) || !v->Read(f)) return m.clear(), 0;
    m[key] = std::move(v);
  }
  return 1;
}

using FloatMap = CMap<int, int, float, float>;

// Array of owned int-keyed float maps: count, then flag; when 1: entry count, pairs.
inline void DeleteMapArray(CArray<FloatMap*, FloatMap*>& a) {
  for (INT_PTR i = 0; i < a.GetSize(); ++i) delete a[i];
  a.RemoveAll();
}
inline void WriteMapArray(CFile& f, const CArray<FloatMap*, FloatMap*>& a) {
  Put(f, static_cast<int>(a.GetSize()));
  for (INT_PTR i = 0; i < a.GetSize(); ++i) {
    Put(f, a[i] ? 1 : 0);
    if (a[i]) WriteValueMap(f, *a[i]);
  }
}
inline int ReadMapArray(CFile& f, CArray<FloatMap*, FloatMap*>& a) {
  DeleteMapArray(a);
  int n = 0;
  if (!GetCount(f, n, sizeof(int))) return 0;
  a.SetSize(n);
  for (int i = 0; i < n; ++i) a[i] = nullptr;
  for (int i = 0; i < n; ++i) {
    int flag = 0;
    if (!Get(f, flag)) return DeleteMapArray(a), 0;
    if (flag != 1) continue;
    a[i] = new FloatMap;
    if (!ReadValueMap(f, *a[i])) return DeleteMapArray(a), 0;
  }
  return 1;
}

// Array of owned records: count, then flag; when 1: the record's own layout.
template <class R>
void DeleteObjectArray(CArray<R*, R*>& a) {
  for (INT_PTR i = 0; i < a.GetSize(); ++i) delete a[i];
  a.RemoveAll();
}
template <class R>
void WriteObjectArray(CFile& f, const CArray<R*, R*>& a) {
  Put(f, static_cast<int>(a.GetSize()));
  for (INT_PTR i = 0; i < a.GetSize(); ++i) {
    Put(f, a[i] ? 1 : 0);
    if (a[i]) a[i]->Write(f);
  }
}
template <class R>
int ReadObjectArray(CFile& f, CArray<R*, R*>& a) {
  DeleteObjectArray(a);
  int n = 0;
  if (!GetCount(f, n, sizeof(int))) return 0;
  a.SetSize(n);
  for (int i = 0; i < n; ++i) a[i] = nullptr;
  for (int i = 0; i < n; ++i) {
    int flag = 0;
    if (!Get(f, flag)) return DeleteObjectArray(a), 0;
    if (flag != 1) continue;
    a[i] = new R;
    if (!a[i]->Read(f)) return DeleteObjectArray(a), 0;
  }
  return 1;
}

// Map of owned arrays of owned records (design sections), the key before the flag: count, then
// key, flag; when 1: entry count, then each element: flag; when 1: the record.
template <class R>
using RecordArrayMap = CMap<int, int, CArray<R*, R*>*, CArray<R*, R*>*>;
template <class R>
void DeleteRecordArrayMap(RecordArrayMap<R>& m) {
  POSITION pos = m.GetStartPosition();
  while (pos) {
    int k = 0;
    CArray<R*, R*>* a = nullptr;
    m.GetNextAssoc(pos, k, a);
    if (a) DeleteObjectArray(*a);
    delete a;
  }
  m.RemoveAll();
}
template <class R>
void WriteRecordArrayMap(CFile& f, const RecordArrayMap<R>& m) {
  Put(f, static_cast<int>(m.GetSize()));
  POSITION pos = m.GetStartPosition();
  while (pos) {
    int k = 0;
    CArray<R*, R*>* a = nullptr;
    m.GetNextAssoc(pos, k, a);
    Put(f, k);
    Put(f, a ? 1 : 0);
    if (a) WriteObjectArray(f, *a);
  }
}
template <class R>
int ReadRecordArrayMap(CFile& f, RecordArrayMap<R>& m) {
  DeleteRecordArrayMap(m);
  int n = 0;
  if (!GetCount(f, n, 2 * sizeof(int))) return 0;
  for (int i = 0; i < n; ++i) {
    int k = 0, flag = 0;
    if (!Get(f, k) || !Get(f, flag)) return DeleteRecordArrayMap(m), 0;
    CArray<R*, R*>* a = nullptr;
    if (flag == 1) {
      a = new CArray<R*, R*>;
      if (!ReadObjectArray(f, *a)) {
        delete a;
        return DeleteRecordArrayMap(m), 0;
      }
    }
    m[k] = a;  // a missing array stays a null under its key
  }
  return 1;
}

// Map of owned arrays of records stored by value (force records): as above, without element flags.
template <class R>
using ValueArrayMap = CMap<int, int, CArray<R, const R&>*, CArray<R, const R&>*>;
template <class R>
void DeleteValueArrayMap(ValueArrayMap<R>& m) {
  POSITION pos = m.GetStartPosition();
  while (pos) {
    int k = 0;
    CArray<R, const R&>* a = nullptr;
    m.GetNextAssoc(pos, k, a);
    delete a;
  }
  m.RemoveAll();
}
template <class R>
void WriteValueArrayMap(CFile& f, const ValueArrayMap<R>& m) {
  Put(f, static_cast<int>(m.GetSize()));
  POSITION pos = m.GetStartPosition();
  while (pos) {
    int k = 0;
    CArray<R, const R&>* a = nullptr;
    m.GetNextAssoc(pos, k, a);
    Put(f, k);
    Put(f, a ? 1 : 0);
    if (!a) continue;
    Put(f, static_cast<int>(a->GetSize()));
    for (INT_PTR i = 0; i < a->GetSize(); ++i) (*a)[i].Write(f);
  }
}
template <class R>
int ReadValueArrayMap(CFile& f, ValueArrayMap<R>& m) {
  DeleteValueArrayMap(m);
  int n = 0;
  if (!GetCount(f, n, 2 * sizeof(int))) return 0;
  for (int i = 0; i < n; ++i) {
    int k = 0, flag = 0;
    if (!Get(f, k) || !Get(f, flag)) return DeleteValueArrayMap(m), 0;
    CArray<R, const R&>* a = nullptr;
    if (flag == 1) {
      int count = 0;
      if (!GetCount(f, count, 1)) return DeleteValueArrayMap(m), 0;
      a = new CArray<R, const R&>;
      a->SetSize(count);
      for (int j = 0; j < count; ++j) {
        R tmp;
        if (!tmp.Read(f)) {
          delete a;
          return DeleteValueArrayMap(m), 0;
        }
        (*a)[j] = tmp;
      }
    }
    m[k] = a;
  }
  return 1;
}

// Text: byte count (terminating zero included), then the ANSI bytes with the zero.
void WriteString(CFile& f, const CString& text);
// Texts of any length come back whole.
int ReadString(CFile& f, CString& text);

}  // namespace ghResultIO
