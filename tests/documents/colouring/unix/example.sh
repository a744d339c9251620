#!/bin/sh
# Backs up a folder.
set -e

SRC="${1:-$HOME/documents}"
DEST=/tmp/backup-$(date +%Y%m%d)
COUNT=0

usage() {
    echo "usage: $0 folder" >&2
    exit 1
}

if [ ! -d "$SRC" ]; then
    usage
elif [ -z "$DEST" ]; then
    echo 'no destination'
fi

for f in "$SRC"/*.txt; do
    cp "$f" "$DEST" && COUNT=$((COUNT + 1))
done

case "$2" in
    -v|--verbose) echo "Скопировано файлов: $COUNT" ;;
    *) ;;
esac

cat <<EOF2
Report for $SRC
  files: $COUNT
EOF2

cat <<'RAW'
No $expansion here
RAW

MSG='a string
over two lines'
echo `whoami` $? $# "$@" 42 >> /dev/null 2>&1
exit 0
