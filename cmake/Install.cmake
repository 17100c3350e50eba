# The installed suite: one program folder, lib/numira, holding the programs
# and the shipped data exactly as the build lays them out in build/bin (the
# programs find their data beside their real file), launchers in bin that
# are links into it, and the desktop's menu entries, icons and metainfo.
set(NUMIRA_INSTALL_DIR lib/numira)

set(numira_programs numira-cli numira-cli-qt)
if(NUMIRA_GUI)
  list(APPEND numira_programs numira estadistica polinomio geometria)
endif()
install(TARGETS ${numira_programs} RUNTIME DESTINATION ${NUMIRA_INSTALL_DIR})
if(NUMIRA_GUI)
  # The alarm sound numira loads from its own folder on the first alarm.
  install(TARGETS numira_alarmsound LIBRARY DESTINATION ${NUMIRA_INSTALL_DIR})
endif()

# The same files CopyData.cmake puts beside the programs.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${NUMIRA_INSTALL_DIR}
        PATTERN ".*" EXCLUDE
        PATTERN "desktop" EXCLUDE
        PATTERN "icons" EXCLUDE)

# Relative links, so the tree works wherever it is unpacked (a package's
# staging folder, a test's prefix). numira-cli-qt is only started by
# numira-cli and gets no launcher.
set(numira_launchers numira-cli)
if(NUMIRA_GUI)
  list(APPEND numira_launchers numira estadistica polinomio geometria)
endif()
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(MAKE_DIRECTORY \"\${bin}\")
  foreach(program ${numira_launchers})
    message(STATUS \"Installing: \${bin}/\${program} -> ../${NUMIRA_INSTALL_DIR}/\${program}\")
    file(REMOVE \"\${bin}/\${program}\")
    file(CREATE_LINK \"../${NUMIRA_INSTALL_DIR}/\${program}\" \"\${bin}/\${program}\" SYMBOLIC)
  endforeach()
")

if(NUMIRA_GUI)
  set(numira_ids org.numira.Numira org.numira.Estadistica org.numira.Polinomio org.numira.Geometria)
  foreach(id IN LISTS numira_ids)
    install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/${id}.desktop DESTINATION share/applications)
    install(FILES ${CMAKE_SOURCE_DIR}/data/icons/${id}.svg DESTINATION share/icons/hicolor/scalable/apps)
  endforeach()
  install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/org.numira.Numira.metainfo.xml DESTINATION share/metainfo)
endif()
