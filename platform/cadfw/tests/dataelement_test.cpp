#include "test_support.h"

using zavplat::Transcript;

namespace {

// An element with one stored text.
class NoteElement : public vDrawDataElement {
 public:
  static vDrawRxClass* desc() {
    static vDrawRxClass* c = newM4vRxClass(L"NoteElement", vDrawDataElement::desc(), &Create, L"", 0);
    return c;
  }
  vDrawRxClass* isA() const override { return desc(); }
  static vDrawRxObjectPtr Create() { return vDrawRxObjectPtr(new NoteElement()); }
  static NoteElement* cast(const vDrawRxObject* p) { return p ? static_cast<NoteElement*>(p->queryX(desc())) : nullptr; }
  CString text;
  void Serialize(m4vSerializeFilter& f) override {
    if (f.IsStoring()) f << text;
    else f >> text;
  }
};

NoteElement* Note(const wchar_t* text) {
  auto* e = new NoteElement();
  e->text = text;
  e->addRef();
  return e;
}

std::vector<CString> Texts(const std::vector<vDrawDataElement*>& list) {
  std::vector<CString> out;
  for (auto* e : list) out.push_back(NoteElement::cast(e) ? NoteElement::cast(e)->text : CString(L"?"));
  return out;
}

}  // namespace

TEST_F(Framework, DataElementListReadsBackInOrderAndReplacesTheOldList) {
  std::vector<vDrawDataElement*> list = {Note(L"a"), Note(L"b")};
  m4vSerializeFilter out(true);
  m4vSerializeExpData(out, list);
  std::vector<vDrawDataElement*> back = {Note(L"old")};
  out.SetToRead();
  m4vSerializeExpData(out, back);
  EXPECT_FALSE(out.IsBad());
  EXPECT_EQ(Texts(back), (std::vector<CString>{L"a", L"b"}));
  EXPECT_EQ(back[0]->numRefs(), 1);
  m4vReleaseExpData(list);
  m4vReleaseExpData(back);
}

TEST_F(Framework, DataElementDamagedListKeepsTheOldOneAndMarksTheStream) {
  std::vector<vDrawDataElement*> list = {Note(L"a")};
  m4vSerializeFilter out(true);
  m4vSerializeExpData(out, list);
  out.buffer()->bytes().resize(out.buffer()->bytes().size() - 2);
  std::vector<vDrawDataElement*> back = {Note(L"old")};
  out.SetToRead();
  m4vSerializeExpData(out, back);
  EXPECT_TRUE(out.IsBad());
  EXPECT_EQ(Texts(back), (std::vector<CString>{L"old"}));
  m4vReleaseExpData(list);
  m4vReleaseExpData(back);
}

TEST_F(Framework, DataElementOfAnUnknownClassIsSkippedAndLogged) {
  m4vSerializeFilter out(true);
  out << static_cast<std::int32_t>(1) << CString(L"NoSuchElement");
  out.WriteBytes("xy", 2);
  std::vector<vDrawDataElement*> back;
  out.SetToRead();
  m4vSerializeExpData(out, back);
  EXPECT_FALSE(out.IsBad());
  EXPECT_TRUE(back.empty());
  EXPECT_TRUE(Transcript::Instance().ContainsInOrder({{L"fwlog", L"data element of unknown class skipped: NoSuchElement"}}));
}

TEST_F(Framework, DataElementCloneCopiesThroughTheStoredForm) {
  NoteElement* a = Note(L"copy me");
  vDrawRxObjectPtr c = a->clone();
  ASSERT_NE(NoteElement::cast(c.get()), nullptr);
  EXPECT_EQ(NoteElement::cast(c.get())->text, CString(L"copy me"));
  a->release();
}

TEST_F(Framework, BlockReleasesItsDataElements) {
  NoteElement* a = Note(L"kept");
  a->addRef();  // the test's own reference
  {
    TestBlock b;
    b.GetExpData().push_back(a);
    EXPECT_EQ(a->numRefs(), 2);
  }
  EXPECT_EQ(a->numRefs(), 1);
  a->release();
}
