// Coordinate and stress transforms, angles and text conversion.
#include <cmath>
#include <numbers>

#include <win32/codepage.h>

#include "ghMethod.h"

namespace {

// R = B * A^T
void Rotation(const double A[3][3], const double B[3][3], double R[3][3]) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[i][j] = 0;
      for (int k = 0; k < 3; ++k) R[i][j] += B[i][k] * A[j][k];
    }
}

}  // namespace

void ghMethod::TranCoord(const double A[3][3], const double B[3][3], const double in[3], double out[3]) {
  double g[3];
  for (int i = 0; i < 3; ++i) g[i] = A[0][i] * in[0] + A[1][i] * in[1] + A[2][i] * in[2];  // A^T * in
  for (int i = 0; i < 3; ++i) out[i] = B[i][0] * g[0] + B[i][1] * g[1] + B[i][2] * g[2];
}

void ghMethod::TranCoord(const double M[3][3], const double in[3], double out[3], int flag) {
  double m[3][3], v[3] = {in[0], in[1], in[2]};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m[i][j] = M[i][j];
  for (int i = 0; i < 3; ++i)
    out[i] = flag == 1 ? m[0][i] * v[0] + m[1][i] * v[1] + m[2][i] * v[2] : m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
}

void ghMethod::TranCoordStress(const double A[3][3], const double B[3][3], double& sxx, double& syy, double& szz,
                               double& txy, double& txz, double& tyz) {
  double R[3][3];
  Rotation(A, B, R);
  const double S[3][3] = {{sxx, txy, txz}, {txy, syy, tyz}, {txz, tyz, szz}};
  double T[3][3] = {};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l) T[i][j] += R[i][k] * R[j][l] * S[k][l];
  sxx = T[0][0], syy = T[1][1], szz = T[2][2], txy = T[0][1], txz = T[0][2], tyz = T[1][2];
}

void ghMethod::TranCoordStress(const double A[3][3], const double B[3][3], double& sxx, double& syy, double& txy) {
  double R[3][3];
  Rotation(A, B, R);
  const double x = sxx, y = syy, t = txy;
  sxx = R[0][0] * R[0][0] * x + 2 * R[0][0] * R[0][1] * t + R[0][1] * R[0][1] * y;
  syy = R[1][0] * R[1][0] * x + 2 * R[1][0] * R[1][1] * t + R[1][1] * R[1][1] * y;
  txy = R[0][0] * R[1][0] * x + R[0][1] * R[1][1] * y + (R[0][0] * R[1][1] + R[0][1] * R[1][0]) * t;
}

void ghMethod::TranCoordStress(const double A[3][3], const double B[3][3], const double in[12], double out[12]) {
  double copy[12];
  for (int i = 0; i < 12; ++i) copy[i] = in[i];
  for (int i = 0; i < 12; ++i) out[i] = copy[i];
  double sxx = copy[0], syy = copy[1], szz = 0, txy = copy[2], txz = copy[6], tyz = copy[7];
  TranCoordStress(A, B, sxx, syy, szz, txy, txz, tyz);
  out[0] = sxx, out[1] = syy, out[2] = txy, out[6] = txz, out[7] = tyz;
  double px = copy[4], py = copy[3], pt = copy[5];  // the plane group keeps yy first
  TranCoordStress(A, B, px, py, pt);
  out[4] = px, out[3] = py, out[5] = pt;
}

double ghMethod::NormalizeAngle(double& angle) {
  const double turn = 2 * std::numbers::pi;
  while (angle > turn) angle -= turn;
  while (angle < 0) angle += turn;
  return angle;
}

int ghMethod::SignWithTol(double value, double tolerance) {
  if (value < -tolerance) return -1;
  if (value > tolerance) return 1;
  return 0;
}

CString ghMethod::ToWideStr(const char* ansi) { return ansi ? CString(zavplat::AnsiToWide(ansi).c_str()) : CString(); }

const char* ghMethod::ToAnsiStr(const wchar_t* text, std::string& out) {
  out = text ? zavplat::WideToAnsi(text) : std::string();
  return out.empty() ? nullptr : out.c_str();
}
