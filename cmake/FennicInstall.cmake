# What `cmake --install` (and the .deb) puts where. The programs find their
# data relative to themselves (platform/core/resources.h), so the prefix can
# move:
#   bin/                          the five programs
#   share/fennic/content/         the authored content (settings, scenes, layouts, tables)
#   share/fennic/generated-content/  the art and sounds the build drew
#   share/fennic/shipped/         the built-in package copy the client starts from
#   share/fennic/content-server/  the packed packages fennic-server serves
#   share/applications, share/icons/hicolor: the desktop entry and its icon
#   share/doc/fennic/             README, the server's settings and a systemd unit
#                                 example, the licences of the linked libraries

set(FENNIC_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/fennic)
set(FENNIC_DOC_DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/fennic)

install(TARGETS fennic fennic-server fennic-table fennic-pack fennic-demo fennic-layout
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The content generators' sources and the package sources (packed into
# content-server/ and shipped/ at build time) are not read at run time.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${FENNIC_DATA_DESTINATION}/content
        PATTERN generators EXCLUDE
        PATTERN packages EXCLUDE
        PATTERN CMakeLists.txt EXCLUDE)
foreach(built IN ITEMS generated-content shipped content-server)
  install(DIRECTORY ${PROJECT_BINARY_DIR}/${built}/ DESTINATION ${FENNIC_DATA_DESTINATION}/${built})
endforeach()

# The desktop id is the app's id (AppSettings "AppId").
set(desktop_id fennic.ostrel)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/fennic.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications RENAME ${desktop_id}.desktop)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/fennic.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${desktop_id}.svg)

install(FILES ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${FENNIC_DOC_DESTINATION})
install(FILES ${PROJECT_SOURCE_DIR}/content/server/settings.json ${PROJECT_SOURCE_DIR}/content/server/games.json
              ${PROJECT_SOURCE_DIR}/packaging/fennic-server.service
        DESTINATION ${FENNIC_DOC_DESTINATION}/examples)

# The copyright files of the Debian packages whose libraries the programs
# load, worked out from the installed programs themselves, plus the
# header-only libraries compiled into them.
install(CODE "
  set(FENNIC_LICENCE_PROGRAMS fennic fennic-server fennic-table fennic-pack fennic-demo fennic-layout)
  set(FENNIC_LICENCE_BINDIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  set(FENNIC_LICENCE_DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${FENNIC_DOC_DESTINATION}/licences\")
  set(FENNIC_LICENCE_EXTRA_PACKAGES nlohmann-json3-dev libsecret-1-0)
  include(${PROJECT_SOURCE_DIR}/cmake/install_licences.cmake)
")
