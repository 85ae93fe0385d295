/*
 * Checks that type names come out with dots between namespaces, inside template arguments too, and
 * with nothing added for global or built-in types.
 */
#include "framework/TypeName.h"

#include <gtest/gtest.h>

namespace screens::inner {
struct Deep {};
}  // namespace screens::inner
struct Plain {};
template <class T>
struct Box {};

TEST(TypeName, NamespacesReadWithDots) {
    EXPECT_EQ(FullTypeName<Plain>(), "Plain");
    EXPECT_EQ(FullTypeName<screens::inner::Deep>(), "screens.inner.Deep");
    EXPECT_EQ(FullTypeName<Box<screens::inner::Deep>>(), "Box<screens.inner.Deep>");
    EXPECT_EQ(FullTypeName<int>(), "int");
}
