#!/usr/bin/env bash
# Fails when a module includes a module above it. Each module lists what it may include besides
# itself; a module's tests and benchmarks may also include platform/testsupport.
set -u
cd "$(dirname "$0")/.."

platform="platform/base platform/sys platform/db platform/ui platform/report"
programs="apps/umbrella apps/training apps/employment apps/equipment apps/infrastructure apps/centres"
declare -A may=(
  [platform/base]=""
  [platform/sys]="platform/base"
  [platform/db]="platform/base platform/sys"
  [platform/ui]="platform/base platform/sys platform/db"
  [platform/report]="platform/base platform/sys platform/db"
  [platform/testsupport]="$platform"
  [controls/date]="$platform"
  [libs/common]="$platform"
  [libs/entity]="$platform libs/common"
  [libs/xmlpack]="$platform libs/common"
  [libs/training]="$platform libs/common libs/entity"
  [libs/employment]="$platform libs/common libs/entity"
  [libs/small]="$platform libs/common libs/entity"
  [apps/shared]="$platform controls/date libs/common libs/entity"
  [apps/tests]="$platform controls/date libs/common libs/entity apps/shared $programs"
)
for p in $programs; do
  may[$p]="$platform controls/date libs/common libs/entity libs/xmlpack libs/training libs/employment libs/small apps/shared"
done

fallos=0
# A module folder the table does not know cannot be checked: it is a failure until it is listed.
for module in platform/* controls/* libs/* apps/*; do
  [ -f "$module/CMakeLists.txt" ] && [ -z "${may[$module]+listed}" ] || continue
  echo "$module: not listed in $0"
  fallos=$((fallos + 1))
done
for module in "${!may[@]}"; do
  [ -d "$module" ] || continue
  while IFS=: read -r file line include; do
    [[ "$include" =~ \#include\ \"([a-z]+/[a-z]+)/ ]] || continue
    used=${BASH_REMATCH[1]}
    [ "$used" = "$module" ] && continue
    case " ${may[$module]} " in *" $used "*) continue ;; esac
    [[ "$file" == */tests/* || "$file" == */bench/* ]] && [ "$used" = platform/testsupport ] && continue
    echo "$file:$line: $module includes $used, which is not below it"
    fallos=$((fallos + 1))
  done < <(grep -rnE '#include "(platform|controls|libs|apps)/' "$module" --include='*.h' --include='*.cpp' \
             | grep -v "^$module/gallery/")  # the gallery pictures every part, the date field too
done
[ "$fallos" -eq 0 ] && echo "every module includes only modules below it"
exit $(( fallos > 0 ))
