#include "defservices/ZAVGrid3D.h"

ZAV_ENTITY_DEFINE(CZAVGrid3D, CZAVGrid)

CZAVGrid3D::CZAVGrid3D(const CZAVGrid3D& other) : CZAVGrid() { copyFrom(&other); }
