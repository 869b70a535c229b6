#include <gtest/gtest.h>

#include "geometry/aufgaben.h"

namespace orvalo {
namespace {

TEST(Aufgaben, Start) { EXPECT_TRUE(ObjektTest("1,2", "3")); }

}  // namespace
}  // namespace orvalo
