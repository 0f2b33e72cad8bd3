#!/usr/bin/env bash
# Fails when a form test works a control behind the user's back: the program's tests click, type,
# choose and edit list cells only through the user's hands (platform/testsupport/Usuario.h), which
# do what a person can and no more. Reading a control's state is free.
# Usage: check_hands.sh [folder ...]   (default: every program's tests)
set -u
cd "$(dirname "$0")/.."

folders=("$@")
[ ${#folders[@]} -gt 0 ] || folders=(apps/umbrella apps/training apps/employment apps/equipment apps/infrastructure apps/centres apps/tests)

# Calls that change a control or the list as no person can: setting a box's text or a tick,
# choosing an index, moving a list's current row, writing a list's row, giving the focus,
# closing a dialog, pressing a button from code, raw events past the hands.
calls='click|animateClick|toggle|setChecked|setText|setPlainText|insert|selectAll|clear|setCurrentIndex|setCurrentText|setValue|setFocus|trigger|setValor|nuevaFila|setFilaActual|setColumnaActual|primeraFila|ultimaFila|siguienteFila|grabar|borrar|reject|accept|done|close'
pattern="(->)($calls)\\(|QTest::(mouse|key)[A-Za-z]*\\(|QTest::sendKeyEvent|QTest::simulateEvent|QCoreApplication::(send|post)Event|QApplication::(send|post)Event"

found=0
for f in "${folders[@]}"; do
  [ -d "$f/tests" ] || [ "$f" = apps/tests ] || continue
  dir="$f/tests"; [ "$f" = apps/tests ] && dir="$f"
  while IFS= read -r line; do
    echo "$line"
    found=1
  done < <(grep -rnE "$pattern" "$dir" --include='*.cpp' --include='*.h' 2>/dev/null)
done
if [ "$found" -ne 0 ]; then
  echo "These form tests work controls behind the user's back; use the hands of platform/testsupport/Usuario.h."
  exit 1
fi
exit 0
