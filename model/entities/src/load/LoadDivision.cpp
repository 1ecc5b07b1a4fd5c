// Member loads shared out over the pieces of a cut member (see load/LoadDivision.h).
#include <load/LoadDivision.h>

#include <cmath>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVEntity.h>
#include <core/EntityFactory.h>
#include <core/LoadCreators.h>
#include <definitions/DefinitionFrame.h>
#include <definitions/ZAVLoadDef.h>
#include <defservices/DefinitionReuse.h>
#include <load/ZAVLoad.h>

namespace {

// Which record fields a shape's definition values fill, in definition order.
enum class Layout { Unknown, Q, QX, QXX1, QQ1XX1 };

Layout LayoutOf(int shape) {
  switch (shape) {
    case 1: case 21: case 61: case 81: return Layout::Q;
    case 2: case 3: case 4: case 24: case 64: case 6: return Layout::QX;
    case 10: return Layout::QXX1;
    case 11: case 75: case 79: case 80: return Layout::QQ1XX1;
    default: return Layout::Unknown;
  }
}

int Round(double v) { return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5); }

}  // namespace

void MemberLoadRecord::Clear() {
  L = X = X1 = q = q1 = 0;
  shape = 0;
  loadCase = 0;
}

void CopyLoadValues(MemberLoadRecord& to, const MemberLoadRecord* from) {
  if (!from) {
    to.Clear();
    return;
  }
  const CString name = to.name;
  to = *from;
  to.name = name;
}

void MemberLoadRecord::SetFromParams(const double* p) {
  shape = Round(p[0]);
  const Layout layout = LayoutOf(shape);
  if (layout == Layout::Unknown) return;
  q = p[1];
  q1 = X = X1 = 0;
  if (layout == Layout::QX) X = p[2];
  if (layout == Layout::QXX1) X = p[2], X1 = p[3];
  if (layout == Layout::QQ1XX1) q1 = p[2], X = p[3], X1 = p[4];
}

void MemberLoadRecord::GetParams(double out[6]) const {
  for (int i = 0; i < 6; ++i) out[i] = 0;
  out[0] = shape;
  switch (LayoutOf(shape)) {
    case Layout::Q: out[1] = q; break;
    case Layout::QX: out[1] = q, out[2] = X; break;
    case Layout::QXX1: out[1] = q, out[2] = X, out[3] = X1; break;
    case Layout::QQ1XX1: out[1] = q, out[2] = q1, out[3] = X, out[4] = X1; break;
    case Layout::Unknown: break;
  }
}

void MemberLoadRecord::Init(int lc, const double* params, double length) {
  SetFromParams(params);
  L = length;
  loadCase = lc;
}

void MemberLoadRecord::SetFromLoad(const CZAVLoad* load, const CZAVLoadDef* def, double length) {
  if (!load || !def) return;
  double p[CZAVLoadDef::kValueCount];
  def->GetParams(p);
  name = zavdef::GetCustomName(def);
  Init(load->GetLoadCase(), p, length);
}

double MemberLoadRecord::GetResultant() const {
  switch (shape) {
    case 6: return q * (L - X);
    case 10: return q * X1;
    case 11: return (q + q1) * X1 / 2;
    default: return 0;
  }
}

void SplitMemberLoad(double x, MemberLoadRecord in, MemberLoadRecord& left, MemberLoadRecord& right) {
  const double L = in.L;
  if (x > L || x < 0) return;
  left.loadCase = right.loadCase = in.loadCase;
  auto whole = [&](MemberLoadRecord& to) { CopyLoadValues(to, &in); };
  auto cleared = [&](MemberLoadRecord& to) {
    const int lc = to.loadCase;
    to.Clear();
    to.loadCase = lc;
  };
  auto linear = [](MemberLoadRecord& to, double q, double q1, double X, double X1) {
    to.shape = 11, to.q = q, to.q1 = q1, to.X = X, to.X1 = X1;
  };
  auto uniform = [](MemberLoadRecord& to, int shape, double q, double X) { to.shape = shape, to.q = q, to.X = X; };
  switch (in.shape) {
    case 2:
      if (x > in.X) {
        whole(left), cleared(right);
      } else {
        whole(left), left.shape = 1, left.X = x;
        whole(right), right.X = in.X - x;
        if (right.X <= 0) right.shape = 0;
      }
      break;
    case 3:
      if (x < L - in.X) {
        cleared(left), whole(right);
      } else {
        whole(left), left.X = x - (L - in.X);
        if (left.X <= 0) left.shape = 0;
        right.shape = 1, right.q = in.q;
      }
      break;
    case 4: case 9: case 24: case 64:
      if (x < in.X) {
        cleared(left), whole(right), right.X = in.X - x;
      } else {
        whole(left), cleared(right);
      }
      break;
    case 6: {
      const double T = in.GetResultant();
      if (x <= in.X) {
        linear(left, 0, in.X != 0 ? in.q * x / in.X : 0, 0, x);
        uniform(right, 1, L - x != 0 ? (T - left.q1 * x / 2) / (L - x) : 0, 0);
      } else if (x < L - in.X) {
        uniform(left, 1, in.q * (2 * x - in.X) / (2 * x), 0);
        uniform(right, 1, (T - in.q * (2 * x - in.X) / 2) / (L - x), 0);
      } else {
        linear(right, in.X != 0 ? in.q * (L - x) / in.X : 0, 0, 0, L - x);
        uniform(left, 1, x != 0 ? (T - right.X1 * right.q / 2) / x : 0, 0);
      }
      break;
    }
    case 10: {
      const double T = in.GetResultant(), c = in.X1 != 0 ? in.q / in.X1 : 0;
      const double farEnd = in.X + 2 * in.X1;
      if (x <= in.X) {
        cleared(left), whole(right), right.X = in.X - x;
      } else if (x <= in.X + in.X1) {
        linear(left, 0, (x - in.X) * c, in.X, x - in.X);
        const double d = farEnd - x;
        uniform(right, 2, d != 0 ? (T - (x - in.X) * (x - in.X) * c / 2) / d : 0, d);
      } else if (x < farEnd) {
        linear(right, (farEnd - x) * c, 0, 0, farEnd - x);
        uniform(left, 3, x != in.X ? (T - (farEnd - x) * (farEnd - x) * c / 2) / (x - in.X) : 0, x - in.X);
      } else {
        whole(left), cleared(right);
      }
      break;
    }
    case 11:
      if (x <= in.X) {
        cleared(left), whole(right), right.X = in.X - x;
      } else if (x < in.X + in.X1) {
        whole(left), left.X1 = x - in.X, left.q1 = in.q + (in.q1 - in.q) * (x - in.X) / in.X1;
        whole(right), right.X = 0, right.X1 = in.X + in.X1 - x, right.q = left.q1;
      } else {
        whole(left), cleared(right);
      }
      break;
    default: whole(left), whole(right); break;
  }
  left.L = x;
  right.L = L - x;
}

void DivideLoadForPiece(const std::vector<double>& lengths, int i, const MemberLoadRecord& load,
                        MemberLoadRecord& out) {
  const int n = static_cast<int>(lengths.size());
  if (n == 1 && load.shape == 6) {
    CopyLoadValues(out, &load);
    return;
  }
  MemberLoadRecord rest = load, left, right;
  for (int j = 0; j <= i && j < n; ++j) {
    left = MemberLoadRecord(), right = MemberLoadRecord();
    left.Clear(), right.Clear();
    SplitMemberLoad(lengths[j], rest, left, right);
    if (j == n - 1) {
      left = rest;  // the last piece takes whatever is left
      break;
    }
    rest = right;
  }
  CopyLoadValues(out, &left);
}

bool LoadParamsSignificant(const double p[6]) {
  if (Round(p[0]) == 0) return false;
  for (int i = 1; i < 6; ++i)
    if (std::fabs(p[i]) > 0.005) return true;
  return false;
}

void CZAVEntity::DistributeLoadsToPiece(double L, const std::vector<double>& lengths, int i, CZAVEntity* target,
                                        int reversed, int operation) {
  const ZavIndexList* list = GetLoadList();
  if (!list || list->empty() || !target) return;
  std::vector<MemberLoadRecord> shares;
  for (int idx : ZavIndexList(*list)) {
    const CZAVLoad* load = GetLoadByIndex(this, idx);
    const CZAVLoadDef* def = load && !IsBlockErased(load) ? load->GetLoadDef() : nullptr;
    if (!def) continue;
    MemberLoadRecord rec;
    const int shape = def->GetSectionKind();
    if (operation == 4 && (reversed || shape == 75 || shape == 79)) {
      CZAVLoadDef mirrored(*def);
      mirrored.MirrorAlongMember(L, reversed);
      rec.SetFromLoad(load, &mirrored, L);
    } else {
      rec.SetFromLoad(load, def, L);
    }
    MemberLoadRecord share;
    DivideLoadForPiece(lengths, i, rec, share);
    share.name = rec.name;
    shares.push_back(share);
  }
  if (target == this) DeleteLoads();
  CZAVBzcInfo* floor = target->GetStdFloorInfo();
  for (const MemberLoadRecord& s : shares) {
    double p[6];
    s.GetParams(p);
    if (!LoadParamsSignificant(p)) continue;
    double values[CZAVLoadDef::kValueCount] = {p[0], p[1], p[2], p[3], p[4], p[5], 0};
    int id = 0, created = 0;
    CZAVLoadDef* def = FindOrAddLoadDef(target->GetKind(), id, values, 1, created, s.name, 0.005);
    if (!def) continue;
    CZAVLoad* made = AddLoad(floor, 0, s.loadCase, GetBlockIdIndex(def), GetBlockIdIndex(target), 1);
    if (made) InsertBlockIntoZrcs(floor, 71, made);
  }
}
