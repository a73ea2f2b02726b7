#!/usr/bin/env bash
# The launcher entry and the AppStream metainfo pass their validators.
set -euo pipefail
dir=$1
desktop-file-validate "$dir/org.example.zumpo.desktop"
appstreamcli validate --no-net --pedantic "$dir/org.example.zumpo.metainfo.xml"
