# Read by ctest after test discovery: the paced test takes several seconds, so it is also labelled slow
# (discovery passes one label only).
set_tests_properties([=[PadrikSerialPaced.ThousandFramesByteByByteArriveInOrder]=] PROPERTIES LABELS "p06-padrik;slow")
