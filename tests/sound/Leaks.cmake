# Discovered tests get their properties here, once they are known.
foreach(test IN ITEMS GameSound.EveryClickCountdownAndAnswerIsHeardInOrderAndWhole
        Speaker.PlaysOnAnOutputThatCameAfterItAndAgainAfterTheOutputWentAndCameBack)
  set_tests_properties(${test} PROPERTIES ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/leaks.supp")
endforeach()
