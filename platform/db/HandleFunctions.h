#pragma once
#include "platform/db/DbError.h"

namespace db {

// The functions the suite gives every engine handle it opens (Connection::open, the read-ahead's):
// the text comparison (the collation and LIKE, TextCollation.h) and the identity function
// (qx_identidad, RowIdentity.h). A handle that cannot be given them is not used.
enum class HandleFunction { TextComparison, Identity };

// The engine's refusal `rc` to give `f` to a handle, told in the user's language: what could not
// be given and the engine's reason (common texts 90-95; an unforeseen result by its number). The
// error's number is the engine's result.
Error handleFunctionRefused(HandleFunction f, int rc);

// Test hook: while one lives, giving `f` to any handle is refused with the engine's result `rc`
// (as when the engine runs out of memory), so that a test sees what an open does then.
class HandleFunctionRefusedForTests {
public:
    HandleFunctionRefusedForTests(HandleFunction f, int rc);
    ~HandleFunctionRefusedForTests();
    HandleFunctionRefusedForTests(const HandleFunctionRefusedForTests &) = delete;
    HandleFunctionRefusedForTests &operator=(const HandleFunctionRefusedForTests &) = delete;

private:
    HandleFunction m_funcion;
};

// The engine's result a test makes giving `f` take (HandleFunctionRefusedForTests); 0 when none.
int refusedForTests(HandleFunction f);

} // namespace db
