# Writes the AppStream metainfo. The build includes this file and calls tez_write_metainfo; it also runs as a script:
#   cmake -D OUTPUT=FILE -D VERSION=X.Y.Z -D RELEASE_DATE=YYYY-MM-DD -D LICENSE=SPDX [-D HOMEPAGE=URL]
#         [-D CONTACT=ADDRESS] -P cmake/Metainfo.cmake
# What needs a homepage or a contact is left out without one.
set(TEZ_METAINFO_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/../assets/desktop/org.tezmind.Tezmind.metainfo.xml.in)

function(tez_write_metainfo output version release_date license homepage contact)
  set(PROJECT_VERSION ${version})
  set(TEZ_RELEASE_DATE ${release_date})
  set(TEZ_PROJECT_LICENSE ${license})
  set(TEZ_METAINFO_LINKS "")
  if(homepage)
    string(CONCAT TEZ_METAINFO_LINKS
      "  <url type=\"homepage\">${homepage}</url>\n"
      "  <screenshots>\n"
      "    <screenshot type=\"default\">\n"
      "      <caption>Today's training, games, results and graphs</caption>\n"
      "      <image>${homepage}/images/screens.png</image>\n"
      "    </screenshot>\n"
      "  </screenshots>\n")
  endif()
  if(contact)
    string(APPEND TEZ_METAINFO_LINKS "  <update_contact>${contact}</update_contact>\n")
  endif()
  configure_file(${TEZ_METAINFO_TEMPLATE} ${output} @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  foreach(required IN ITEMS OUTPUT VERSION RELEASE_DATE LICENSE)
    if(NOT DEFINED ${required})
      message(FATAL_ERROR "Metainfo.cmake: -D ${required}=... is required")
    endif()
  endforeach()
  tez_write_metainfo("${OUTPUT}" "${VERSION}" "${RELEASE_DATE}" "${LICENSE}" "${HOMEPAGE}" "${CONTACT}")
endif()
