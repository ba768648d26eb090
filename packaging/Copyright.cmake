# SPDX-License-Identifier: GPL-2.0-or-later
# Writes the package's copyright file in the machine-readable format: a header,
# the stanza of the program's code, then the licence records of content/.
#   cmake -DSRC=<source folder> -DOUT=<file> -DNAME=<upstream name> -DCONTACT=<maintainer> -P Copyright.cmake
file(READ ${SRC}/content/licences.txt records)
# The records' own comment lines (starting with #) are for their readers only.
string(REGEX REPLACE "(^|\n)#[^\n]*" "" records "${records}")
string(REGEX REPLACE "^\n+" "" records "${records}")
file(WRITE ${OUT} "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${NAME}
Upstream-Contact: ${CONTACT}
Source: the Orbalis source tree (its content/ folder holds the generators and
 the records of every third-party piece, content/licences.txt).

Files: *
Copyright: 2026 Atelier Orbalis
License: GPL-2.0+

${records}
License: GPL-2.0+
 This program is free software; you can redistribute it and/or modify it under
 the terms of the GNU General Public License as published by the Free Software
 Foundation; either version 2 of the License, or (at your option) any later
 version.
 .
 This program is distributed in the hope that it will be useful, but WITHOUT
 ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS
 FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.
 .
 On Debian systems, the complete text of the GNU General Public License
 version 2 can be found in /usr/share/common-licenses/GPL-2.
")
