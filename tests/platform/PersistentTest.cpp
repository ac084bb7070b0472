/*
 * Checks how TPersistent copying picks its path. A target's Assign handles the sources it knows;
 * for any other source, the base Assign passes the work to the source's AssignTo. When neither
 * side knows the pair, or the source is null, EConvertError is thrown naming the source and then
 * the target.
 */
#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "platform/Persistent.h"

namespace vexa {
namespace {

class TSettingA : public TPersistent {
 public:
  const char* ClassName() const override { return "TSettingA"; }
  int value = 0;
  // Copies only from another TSettingA; any other source goes to the base Assign.
  void Assign(const TPersistent* source) override {
    if (auto* other = dynamic_cast<const TSettingA*>(source)) {
      value = other->value;
      return;
    }
    TPersistent::Assign(source);
  }
};

// Knows how to copy itself into a TSettingA, but not the other way round.
class TSettingB : public TPersistent {
 public:
  const char* ClassName() const override { return "TSettingB"; }
  int value = 7;

 protected:
  // Writes only into a TSettingA; any other target goes to the base AssignTo.
  void AssignTo(TPersistent& dest) const override {
    if (auto* a = dynamic_cast<TSettingA*>(&dest)) {
      a->value = value;
      return;
    }
    TPersistent::AssignTo(dest);
  }
};

TEST(Persistent, AssignFallsBackToTheSourcesAssignTo) {
  TSettingA a;
  TSettingB b;
  a.Assign(&b);
  EXPECT_EQ(a.value, 7);
}

TEST(Persistent, UnknownPairsAndNilRaiseTheAssignmentError) {
  TSettingA a;
  TSettingB b;
  try {
    // TSettingB keeps the base Assign and TSettingA the base AssignTo, so neither side can copy
    // this pair.
    b.Assign(&a);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "Cannot assign a TSettingA to a TSettingB.");
  }
  try {
    // A null source raises the same error, with nil as the source name.
    a.Assign(nullptr);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "Cannot assign a nil to a TSettingA.");
  }
}

}  // namespace
}  // namespace vexa
