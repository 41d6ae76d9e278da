# Fails unless the library's dynamic symbol table defines exactly the 36 exports of its interface.
# cmake -DLIB=path -P CheckExports.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND nm -D --defined-only ${LIB} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIB}")
endif()
set(wanted CreateWallux CreateDevManage CreateScreenManage ReleaseWallux WALLUX_Init UpdateDecoder UpdateGroup
    WALLUX_MonitorAlarmShow SetTVWallRight SetDecoderManageright SetScreenManageRight WALLUX_SupportScreenCtrl
    WALLUX_SetTranslator WALLUX_RefreshDisplayFrame WALLUX_GetAllDecoders WALLUX_FindeDecoderBySN
    WALLUX_FindeDecoderByLsh WALLUX_SetGuardDecoder WALLUX_StartDecoderPatrol WALLUX_StopDecoderPatrol
    WALLUX_GetFactoryType WALLUX_SetFindSMSCallBack WALLUX_SetFindGroupCallBack WALLUX_SetGetStreamCallBack
    WALLUX_SetFindStreamCallBack WALLUX_SetFindGroupAndStreamCallBack WALLUX_SetGetAllGroupsCallBack
    WALLUX_SetGetChannelByStreamCallBack WALLUX_SetGetStreamHandleCallBack WALLUX_SetFindDeviceAndChannelCallBack
    WALLUX_SetFindStreamByDevCallBack WALLUX_SetAddAlarmLogCallBack WALLUX_SetAddOperationLogCallBack
    WALLUX_SetAddSystemLogllBack WALLUX_SetGetSystemParamDataCallBack WALLUX_GetAbiStamp)
list(LENGTH wanted wanted_count)
if(NOT wanted_count EQUAL 36)
  message(FATAL_ERROR "the list holds ${wanted_count} names")
endif()
string(REPLACE "\n" ";" lines "${out}")
set(names)
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-fA-F]* *[A-Za-z] (.+)$")
    list(APPEND names ${CMAKE_MATCH_1})
    if(NOT CMAKE_MATCH_1 IN_LIST wanted)
      message(FATAL_ERROR "exported beyond the interface: ${CMAKE_MATCH_1}")
    endif()
  endif()
endforeach()
foreach(name IN LISTS wanted)
  if(NOT name IN_LIST names)
    message(FATAL_ERROR "not exported: ${name}")
  endif()
endforeach()
list(LENGTH names count)
message(STATUS "${count} exports")
