# The tests that may take longer than the two minutes that every test has (`MJ_TEST_TIMEOUT`), by a pattern of their
# names, the first that matches. Each limit is many times what the test took in a full `ctest -j4` run of the
# sanitizers' build on a busy machine (the seconds it took stand beside it), so that only a hang runs out, and is
# reported within minutes; every other test took at most 15 s there. Read by ctest once a test program has listed its
# tests, whose names are in `mj_found_tests`.
set(limits
    # 76 s for the longest series of four players.
    "^FriendRoomsJourney\\." 600
    # 82 s.
    "^CutLinkRepeat\\." 600
    # 41 s, most of it for the stand-in to answer thousands of requests.
    "^StandinProgram\\." 600
    # 49 s.
    "^CutLink\\." 300
    # 38 s for the slowest rule set.
    "^EveryRuleSet/LiveCounts\\." 300
    # 18 s.
    "^EveryRuleSet/HandMemoryJourney\\." 300
    # 34 s.
    "^Lobby\\.AClientThatReadsNothing" 300
    # 32 s.
    "^Play\\.ThousandSeededHands" 300
    # 28, 23 and 23 s.
    "^HostileRepeat\\." 300
    "^HostileJourney\\." 300
    "^RandomInputRepeat\\." 300
    # 19, 17, 16 and 15 s.
    "^DamagedFiles\\." 300
    "^SlowStreamRepeat\\." 300
    "^PacketSet\\.SurvivesEveryTruncation" 300
    "^TextureStore\\.WorkingSteadily" 300
)
foreach(test IN LISTS mj_found_tests)
  set(left ${limits})
  while(left)
    list(POP_FRONT left pattern seconds)
    if(test MATCHES "${pattern}")
      set_tests_properties("${test}" PROPERTIES TIMEOUT ${seconds})
      break()
    endif()
  endwhile()
endforeach()
