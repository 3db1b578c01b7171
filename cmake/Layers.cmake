# The three libraries include only from the layers above them:
# platform knows nothing of framework or app, framework nothing of app.
# The check runs at configure time and again as a test, so a stray include fails the build.

set(QUILLORY_LAYER_CHECK ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake)

function(quillory_check_layers)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -P ${QUILLORY_LAYER_CHECK}
                    RESULT_VARIABLE _rc)
    if(NOT _rc EQUAL 0)
        message(FATAL_ERROR "Layer rule broken: see the lines above")
    endif()
endfunction()

quillory_check_layers()
