# SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles WrongSaves.cpp (SOURCE, with INCLUDE for savedgame/) with COMPILER
# once for each wrong save, which must fail with its own words, and once for
# the right one, which must build. Only the syntax is checked: nothing is written.
cmake_minimum_required(VERSION 3.25)
foreach(Case
    "A_FIELD_WIDER_THAN_A_WRITE=a field wider than a single write of a save"
    "A_CHECK_WIDER_THAN_A_READ=a field wider than a save reads in one go"
    "MORE_FIELDS_THAN_A_SAVE_WRITES=more fields than one save writes"
    "=")
  string(REPLACE "=" ";" Parts "${Case}")
  list(GET Parts 0 Name)
  list(GET Parts 1 Words)
  set(Definition)
  if(Name)
    set(Definition -D${Name})
  endif()
  execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${INCLUDE} ${Definition} ${SOURCE}
    RESULT_VARIABLE Result OUTPUT_VARIABLE Output ERROR_VARIABLE Output)
  if(NOT Name)
    if(NOT Result EQUAL 0)
      message(FATAL_ERROR "the right save does not build:\n${Output}")
    endif()
  elseif(Result EQUAL 0)
    message(FATAL_ERROR "${Name} builds")
  elseif(NOT Output MATCHES "${Words}")
    message(FATAL_ERROR "${Name} fails the build, but not as \"${Words}\":\n${Output}")
  endif()
endforeach()
