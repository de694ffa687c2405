# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The release history, data/releases.txt, read once when CMake configures. Everything that
# lists releases is made from it: the about box's history (gui/appinfo.h.in), the AppStream
# metainfo's <releases> and the Debian changelog.

# Reads FILE and sets, in the caller's scope:
#   QUABBLE_NEWEST_VERSION   the version of the newest release, the one being built
#   QUABBLE_HISTORY_CXX      the about box's lines, as C++ string literals, oldest first
#   QUABBLE_RELEASES_CXX     the same as { date, version, text } initialisers, the text marked
#                            for translation (context "Releases"), oldest first
#   QUABBLE_METAINFO_RELEASES  <release> elements of every dated release, newest first
#   QUABBLE_RELEASES         "date|version|text" of every release, oldest first, for
#                            quabble_debian_changelog(), with "<semicolon>" for ";"
function(quabble_read_releases file)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    # A list splits at semicolons, which the texts have: they travel as "<semicolon>".
    file(READ ${file} content)
    string(REPLACE ";" "<semicolon>" content "${content}")
    string(REPLACE "\n" ";" lines "${content}")
    set(releases "")
    set(history "")
    set(history_parts "")
    set(metainfo "")
    set(previous "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^#" OR line STREQUAL "")
            continue()
        endif()
        if(NOT line MATCHES "^([0-9][0-9][0-9][0-9]-[0-9x][0-9x]-[0-9x][0-9x]) ([0-9]+\\.[0-9]+) ([^\"\\\\|]+)$")
            message(FATAL_ERROR "${file}: not \"YYYY-MM-DD VERSION TEXT\": ${line}")
        endif()
        set(date ${CMAKE_MATCH_1})
        set(version ${CMAKE_MATCH_2})
        set(text "${CMAKE_MATCH_3}")
        # An unknown month or day ("xx") counts as the earliest.
        string(REPLACE "x" "0" sortable ${date})
        if(NOT previous STREQUAL "" AND NOT sortable STRGREATER previous)
            message(FATAL_ERROR "${file}: ${version} is not newer than the release before it")
        endif()
        set(previous ${sortable})
        list(APPEND releases "${date}|${version}|${text}")
        string(REPLACE "<semicolon>" ";" shown "${text}")
        string(APPEND history "        \"${date}: version ${version}: ${shown}\",\n")
        string(APPEND history_parts
            "    {\"${date}\", \"${version}\", QT_TRANSLATE_NOOP(\"Releases\", \"${shown}\")},\n")
        if(NOT date MATCHES "x")
            quabble_sentence("${text}" sentence)
            string(REPLACE "<semicolon>" ";" sentence "${sentence}")
            string(REPLACE "&" "&amp;" sentence "${sentence}")
            string(REPLACE "<" "&lt;" sentence "${sentence}")
            string(REPLACE ">" "&gt;" sentence "${sentence}")
            set(metainfo "    <release version=\"${version}\" date=\"${date}\">
      <description>
        <p>${sentence}</p>
      </description>
    </release>
${metainfo}")
        endif()
    endforeach()
    if(releases STREQUAL "")
        message(FATAL_ERROR "${file} lists no release")
    endif()
    set(QUABBLE_NEWEST_VERSION ${version} PARENT_SCOPE)
    set(QUABBLE_HISTORY_CXX "${history}" PARENT_SCOPE)
    set(QUABBLE_RELEASES_CXX "${history_parts}" PARENT_SCOPE)
    string(STRIP "${metainfo}" metainfo)
    set(QUABBLE_METAINFO_RELEASES "    ${metainfo}" PARENT_SCOPE)
    set(QUABBLE_RELEASES "${releases}" PARENT_SCOPE)
endfunction()

# The text of a release as a sentence: a capital first letter and a full stop.
function(quabble_sentence text out)
    string(SUBSTRING "${text}" 0 1 first)
    string(SUBSTRING "${text}" 1 -1 rest)
    string(TOUPPER "${first}" first)
    set(${out} "${first}${rest}." PARENT_SCOPE)
endfunction()

# Writes the Debian changelog of every dated release in QUABBLE_RELEASES to FILE, newest
# first, each entry signed by MAINTAINER at noon UTC of its day.
function(quabble_debian_changelog file maintainer)
    set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    set(day_names Sun Mon Tue Wed Thu Fri Sat)
    # Sakamoto's day of the week: the offset of each month.
    set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    set(changelog "")
    foreach(release IN LISTS QUABBLE_RELEASES)
        string(REPLACE "|" ";" fields "${release}")
        list(GET fields 0 date)
        list(GET fields 1 version)
        list(GET fields 2 text)
        if(date MATCHES "x")
            continue()
        endif()
        string(SUBSTRING ${date} 0 4 year)
        string(SUBSTRING ${date} 5 2 month)
        string(SUBSTRING ${date} 8 2 day)
        math(EXPR month_index "${month} - 1")
        list(GET month_names ${month_index} month_name)
        list(GET month_offsets ${month_index} offset)
        set(y ${year})
        if(month LESS 3)
            math(EXPR y "${year} - 1")
        endif()
        math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
        list(GET day_names ${weekday} day_name)
        quabble_sentence("${text}" sentence)
        string(REPLACE "<semicolon>" ";" sentence "${sentence}")
        set(changelog "quabble (${version}) unstable; urgency=medium

  * ${sentence}

 -- ${maintainer}  ${day_name}, ${day} ${month_name} ${year} 12:00:00 +0000
${changelog}")
        set(changelog "\n${changelog}")
    endforeach()
    string(STRIP "${changelog}" changelog)
    file(WRITE ${file} "${changelog}\n")
endfunction()
