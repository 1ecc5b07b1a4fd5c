#include "ghLoaddata.h"

#include "ghResultIO.h"

int ghLoaddata::Write(CFile& f) const {
  for (float v : {m_fStartLevel, m_fEndLevel, m_fStartIntensity, m_fEndIntensity, m_fFootIntensity}) ghResultIO::Put(f, v);
  return 1;
}

int ghLoaddata::Read(CFile& f) {
  for (float* v : {&m_fStartLevel, &m_fEndLevel, &m_fStartIntensity, &m_fEndIntensity, &m_fFootIntensity})
    if (!ghResultIO::Get(f, *v)) return 0;
  return 1;
}
