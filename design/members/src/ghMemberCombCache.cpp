#include "ghMemberCombCache.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <mutex>

#include "ghComBase.h"
#include "ghLDCase.h"
#include "ghLDCaseEnv.h"
#include "ghMethod.h"
#include "ghParaSPre.h"
#include "ghProData.h"

namespace {

// Limits of the store: past either, it is emptied before the next list goes in.
constexpr size_t kMaxLists = 4096;
constexpr size_t kMaxWords = size_t(32) << 20;  // key words and factors, 128 MB

// Appends values to a key as 32-bit words (floats by their bits), written in place: a key is a
// few thousand words, built for every list a member asks for.
class Image {
 public:
  explicit Image(ghMemberCombCache::Key& key) : key_(key) { key_.resize(std::max<size_t>(key_.capacity(), 4096)); }
  // Cuts the key to what was written.
  void Finish() { key_.resize(size_); }
  void Ints(std::initializer_list<int> v) {
    uint32_t* at = Room(v.size());
    for (int x : v) *at++ = static_cast<uint32_t>(x);
  }
  void Floats(std::initializer_list<float> v) { Floats(v.begin(), v.size()); }
  void Floats(const float* f, size_t n) {
    if (n) std::memcpy(Room(n), f, n * sizeof(float));
  }
  void Words(const uint32_t* w, size_t n) {
    if (n) std::memcpy(Room(n), w, n * sizeof(uint32_t));
  }
  void Record(const ghLoadCombinationData* r) {
    if (!r) return Ints({-1});
    Ints({r->m_nSeisKind, r->m_nKind, r->m_nNo, r->m_nSerialNo, r->m_nColScheme, r->m_nLinkNo, r->GetCount()});
    Floats(r->m_arrCoe.data(), r->m_arrCoe.size());
  }
  void Records(const ghLDCombArray& list) {
    Ints({static_cast<int>(list.size())});
    for (const ghLoadCombinationData* r : list) Record(r);
  }
  // The columns of the case-column map that a standard number has.
  void Columns(const ghLoadCombination& set) {
    for (int s = 0; s < ghLoadCombination::kMapSize; ++s)
      if (set.m_arrLDCaseCol[s] >= 0) Ints({s, set.m_arrLDCaseCol[s]});
    Ints({-1});
  }

 private:
  uint32_t* Room(size_t n) {
    if (size_ + n > key_.size()) key_.resize(2 * (size_ + n));
    uint32_t* at = key_.data() + size_;
    size_ += n;
    return at;
  }
  ghMemberCombCache::Key& key_;
  size_t size_ = 0;
};

}  // namespace

ghMemberCombCache& ghMemberCombCache::Instance() {
  static ghMemberCombCache cache;
  return cache;
}

void ghMemberCombCache::KeyOf(const ghComBase& com, const ghLoadCombination& set, const ghLDCombArray& source,
                              int kind, int type, int sub, const ghLoadCombCoe& k, const Key& parameters, Key& key) {
  Image im(key);
  // The member and what it forms.
  im.Ints({kind, type, sub, com.m_nFire, com.m_nSeisGrade, com.m_nPerfTarget1, com.m_nPerfTarget2,
           com.m_nAllNo != 0 ? 1 : 0, com.GetCombLevel()});
  im.Floats({com.m_fGravLiveCoe, com.m_fCombPara901, com.m_fCombCoeScale, com.m_fCombCoe1614});
  // The member's combination factors (the parameters with the member's values over them).
  im.Ints({k.m1, k.m37, k.m38, k.m39, k.m40, k.m41, k.m42, k.m43, k.m44, k.m45, k.m46, k.m48});
  im.Floats({k.m2,  k.m3,  k.m4,  k.m5,  k.m6,  k.m7,  k.m8,  k.m9,  k.m10, k.m11, k.m12, k.m13,
             k.m14, k.m15, k.m16, k.m17, k.m18, k.m19, k.m20, k.m21, k.m22, k.m23, k.m24, k.m25,
             k.m26, k.m27, k.m28, k.m29, k.m30, k.m31, k.m32, k.m33, k.m34, k.m35, k.m36, k.m47});
  // Parameters and run values the passes read.
  im.Words(parameters.data(), parameters.size());
  im.Ints({ghCurCodeKind(), ghMethod::IsBiDirSeis()});
  const ghProData& pro = ghCurProData();
  const ghParaSPre& p = pro.m_SPre;
  im.Ints({p.m_nBiDirCombMethod, p.m_nGeneralCode});
  im.Floats({p.m_fLiveLifeAdjust, p.m_fWindAmplify, p.m_fImportance});
  // The load cases, which of them the member has, the kind lists and the standard numbers.
  const ghLDCase& cases = pro.m_LDCase;
  im.Ints({cases.GetCount()});
  for (const auto& [number, c] : cases.Records()) {
    const int has = (com.HasLDCase(number) ? 1 : 0) | (com.HasLDCase(c->m_nLDCase) ? 2 : 0);
    im.Ints({number, c->m_nLDCase, c->m_nLDCaseOld, c->m_nKind, c->m_nSource, c->m_nBaseCase,
             (c->IsJCWaterH() ? 1 : 0) | (c->IsJCWaterL() ? 2 : 0), has});
    im.Floats({c->m_fMassCoe});
    im.Floats(c->m_fFactors, ghLDCaseData::kFactors);
  }
  for (int kindCode : ghLDCase::kListKinds) {
    const ghLDCase::List& l = *cases.GetKindList(kindCode);
    im.Ints({static_cast<int>(l.size())});
    for (const ghLDCaseData* c : l) im.Ints({c->m_nLDCase});
  }
  im.Ints({static_cast<int>(cases.StandardNumbers().size())});
  for (const auto& [standard, number] : cases.StandardNumbers()) im.Ints({standard, number});
  // The custom tables.
  for (const ghLoadCombGrpCoe::Table& t : p.m_LDCombGrpCoe.m_Tables) {
    im.Ints({static_cast<int>(t.size())});
    for (const auto& row : t) {
      im.Ints({row ? static_cast<int>(row->size()) : -1});
      if (row)
        for (const auto& [ldcase, f] : *row) im.Ints({ldcase}), im.Floats({f});
    }
  }
  // The source list, the column maps (the set's and the project's) and the nonlinear group.
  im.Records(source);
  im.Columns(set);
  im.Ints({&set == &pro.m_LDComb ? 1 : 0});
  if (&set != &pro.m_LDComb) im.Columns(pro.m_LDComb);
  const int nonlinear = set.HasNonlinearLDComb(1, type, sub);
  im.Ints({nonlinear});
  if (nonlinear && com.m_nAllNo != 0) im.Records(set.m_NLGroup.m_arrBasic);
  im.Finish();
}

uint64_t ghMemberCombCache::HashOf(const Key& key) { return ghHashWords(key.data(), key.size(), 0); }

std::shared_ptr<const ghMemberCombList> ghMemberCombCache::Find(const Key& key) const {
  const uint64_t h = HashOf(key);
  std::shared_lock lock(mutex_);
  const auto [first, last] = entries_.equal_range(h);
  for (auto it = first; it != last; ++it)
    if (it->second.key == key) return it->second.list;
  return nullptr;
}

void ghMemberCombCache::Insert(const Key& key, std::shared_ptr<const ghMemberCombList> list) {
  if (!list) return;
  const uint64_t h = HashOf(key);
  const size_t words = key.size() + list->rows.Size() * static_cast<size_t>(list->rows.Width());
  std::unique_lock lock(mutex_);
  const auto [first, last] = entries_.equal_range(h);
  for (auto it = first; it != last; ++it)
    if (it->second.key == key) return;
  if (entries_.size() >= kMaxLists || words_ + words > kMaxWords) {
    entries_.clear();
    words_ = 0;
  }
  entries_.emplace(h, Entry{key, std::move(list)});
  words_ += words;
}

void ghMemberCombCache::Clear() {
  std::unique_lock lock(mutex_);
  entries_.clear();
  words_ = 0;
}

size_t ghMemberCombCache::Size() const {
  std::shared_lock lock(mutex_);
  return entries_.size();
}
