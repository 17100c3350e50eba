# Installs the build into a fresh prefix (copying only: the build is done)
# and runs numira-cli through its launcher link: the link must lead to the
# real program folder, where numira-cli-qt and the shipped tables are.
# -DBUILD=<build folder> -DPREFIX=<prefix> -DGUI=ON|OFF
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}): ${err}")
endif()

set(expected bin/numira-cli lib/numira/numira-cli lib/numira/numira-cli-qt lib/numira/Papel.xml
             lib/numira/langs/espa.lng)
set(links bin/numira-cli)
if(GUI)
  list(APPEND expected bin/numira lib/numira/numira lib/numira/estadistica lib/numira/polinomio
       lib/numira/geometria lib/numira/libnumira_alarmsound.so lib/numira/sounds/alarma.wav lib/numira/estadistica.htm
       share/applications/org.numira.Numira.desktop share/applications/org.numira.Geometria.desktop
       share/icons/hicolor/scalable/apps/org.numira.Polinomio.svg share/metainfo/org.numira.Numira.metainfo.xml)
  list(APPEND links bin/numira bin/estadistica bin/polinomio bin/geometria)
endif()
foreach(path IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
foreach(path IN LISTS links)
  if(NOT IS_SYMLINK "${PREFIX}/${path}")
    message(FATAL_ERROR "not a link into the program folder: ${path}")
  endif()
endforeach()
# The desktop's files stay out of the program folder.
foreach(path lib/numira/desktop lib/numira/icons)
  if(EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "installed into the program folder: ${path}")
  endif()
endforeach()

# `eval` needs numira-cli-qt beside the real launcher; `paper` also needs
# the paper table beside it, which the bin folder does not hold.
function(expect_output expected)
  execute_process(COMMAND "${PREFIX}/bin/numira-cli" ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "${expected}")
    message(FATAL_ERROR "numira-cli ${ARGN}: exit ${rc}, printed:\n${out}${err}")
  endif()
endfunction()
expect_output("^2\n$" eval 1+1)
expect_output("^norma\tDIN A\nmedida\tA4\n" paper a4)
