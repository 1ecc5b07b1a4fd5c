// OBJ export of the shown meshes, confined to the folder named.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "test_support.h"

namespace {

// A block drawn as a pyramid and a cylinder (the latter has no faces in the export).
class ShapesBlock : public m4vDbBlockMesh {
 public:
  static vDrawRxClass* desc() {
    static vDrawRxClass* c = newM4vRxClass(L"ObjShapesBlock", m4vDbBlockMesh::desc(), &Create, L"", 0);
    return c;
  }
  vDrawRxClass* isA() const override { return desc(); }
  static vDrawRxObjectPtr Create() { return vDrawRxObjectPtr(new ShapesBlock()); }
  void ReDraw() override {
    double x[] = {0, 100, 100, 0}, y[] = {0, 0, 100, 100};
    AppendPyramid(4, x, y, 0, m4vPoint3d(50, 50, 80), m4vUniqueID());
    AppendCylinder(0, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 300, 0, 0, m4vUniqueID());
  }
};

struct ObjExport : Framework {
  void SetUp() override {
    Framework::SetUp();
    dir = UniqueTempPath("cadfw_obj");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    m4vExportToOBJFileCmd::endExCurObjs();
    std::filesystem::remove_all(dir);
    Framework::TearDown();
  }
  CString Dir() const { return CString(dir.wstring().c_str()); }
  std::string Read(const char* name) const {
    std::ifstream in(dir / name);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static int Count(const std::string& text, const char* prefix) {
    int n = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
      if (line.rfind(prefix, 0) == 0) ++n;
    return n;
  }
  std::filesystem::path dir;
};

}  // namespace

TEST_F(ObjExport, WritesEachViewOfShownInsertsAsOneObject) {
  auto* b = AddBlock(1000);
  Place(b, 0, 0);
  auto* hidden = Place(b, 5000, 0);
  hidden->Visible(false);
  ASSERT_EQ(m4vExportToOBJFileCmd::beginExCurObjs(Dir(), L"model"), 1);
  EXPECT_TRUE(m4vExportToOBJFileCmd::IsExporting());
  EXPECT_EQ(m4vExportToOBJFileCmd::exCurObj(), 1);
  Place(b, 0, 2000);  // the next view shows one more
  EXPECT_EQ(m4vExportToOBJFileCmd::exCurObj(L"楼层 2"), 1);
  EXPECT_EQ(m4vExportToOBJFileCmd::endExCurObjs(), 2);
  EXPECT_FALSE(m4vExportToOBJFileCmd::IsExporting());

  std::string text = Read("model.obj");
  EXPECT_EQ(Count(text, "o "), 2);
  EXPECT_NE(text.find("o Object1\n"), std::string::npos);
  EXPECT_NE(text.find("o \xE6\xA5\xBC\xE5\xB1\x82 2\n"), std::string::npos);
  EXPECT_EQ(Count(text, "v "), 3 * 8);  // a box sweep: 8 corners per insert shown
  EXPECT_EQ(Count(text, "f "), 3 * 6);
  EXPECT_EQ(text.find("v 5000"), std::string::npos);  // the hidden insert is left out
  EXPECT_NE(text.find("v 1000 2050 100\n"), std::string::npos);  // placed by the insert's matrix
  // Faces refer to the vertices written before them, counted across objects.
  EXPECT_NE(text.find("f 21 22 23 24\n"), std::string::npos);
}

TEST_F(ObjExport, KindsWithoutFacesAreWrittenAsLinesAndLogged) {
  ShapesBlock::desc();
  auto* b = new ShapesBlock();
  db->GetBlocktable()->Add(b);
  Place(b, 0, 0);
  ASSERT_EQ(m4vExportToOBJFileCmd::beginExCurObjs(Dir(), L"shapes.obj"), 1);
  m4vExportToOBJFileCmd::exCurObj();
  m4vExportToOBJFileCmd::exCurObj();
  m4vExportToOBJFileCmd::endExCurObjs();
  std::string text = Read("shapes.obj");
  EXPECT_EQ(Count(text, "f "), 2 * 5);  // the pyramid: base and four sides, per object
  EXPECT_GT(Count(text, "l "), 0);      // the cylinder
  std::wstring log = zavplat::Transcript::Instance().Dump();
  std::size_t first = log.find(L"not available: faces of m4vDbCylinder");
  ASSERT_NE(first, std::wstring::npos);
  EXPECT_EQ(log.find(L"not available: faces of m4vDbCylinder", first + 1), std::wstring::npos);  // once per export
}

TEST_F(ObjExport, TargetsOutsideTheFolderOrUnusableAreRefused) {
  std::filesystem::create_directories(dir / "sub");
  struct Case {
    const char* name;
    CString folder, file;
  };
  const Case cases[] = {
      {"parent by dots", Dir() + L"\\sub", L"..\\escape.obj"},
      {"separator in the name", Dir(), L"sub/x.obj"},
      {"drive in the name", Dir(), L"C:x.obj"},
      {"dots alone", Dir(), L".."},
      {"empty name", Dir(), L""},
      {"missing folder", Dir() + L"\\nowhere", L"x.obj"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(m4vExportToOBJFileCmd::beginExCurObjs(c.folder, c.file), 0);
    EXPECT_FALSE(m4vExportToOBJFileCmd::IsExporting());
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "escape.obj"));
  EXPECT_EQ(m4vExportToOBJFileCmd::exCurObj(), 0);  // nothing runs
  EXPECT_EQ(m4vExportToOBJFileCmd::endExCurObjs(), 0);
  ASSERT_EQ(m4vExportToOBJFileCmd::beginExCurObjs(Dir(), L"a"), 1);
  EXPECT_EQ(m4vExportToOBJFileCmd::beginExCurObjs(Dir(), L"b"), 0);  // one at a time
  EXPECT_NE(zavplat::Transcript::Instance().Dump().find(L"an export is running already"), std::wstring::npos);
}

TEST_F(ObjExport, CommandAsksForTheFile) {
  auto* b = AddBlock(1000);
  Place(b, 0, 0);
  zavplat::Answer file;
  file.kind = zavplat::AnswerKind::FileName;
  file.text = (dir / "asked.obj").wstring();
  Push(file);
  m4vExportToOBJFileCmd cmd;
  cmd.Do();
  EXPECT_EQ(Count(Read("asked.obj"), "o "), 1);
  zavplat::Answer cancel;
  cancel.kind = zavplat::AnswerKind::FileName;
  Push(cancel);
  EXPECT_EQ(m4vExportToOBJFileCmd::beginExCurObjs(), 0);
}
