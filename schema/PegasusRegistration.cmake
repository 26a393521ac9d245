# vkr_pegasus_registration(REG OUTPUT): writes OpenPegasus's registration of what the SFCB registration file REG
# registers, so that the two cannot differ: a provider module for each library, its providers, and one capability for
# each class with the types that REG gives it. It is written again whenever REG changes.

# OpenPegasus's provider types, by the names that SFCB gives them.
set(vkr_pegasus_instance 2)
set(vkr_pegasus_association 3)
set(vkr_pegasus_indication 4)
set(vkr_pegasus_method 5)

# Adds the capability of the class that the stanza just read registers.
macro(vkr_pegasus_capability)
    if(NOT class STREQUAL "")
        if(provider STREQUAL "" OR location STREQUAL "" OR types STREQUAL "" OR namespaces STREQUAL "")
            message(FATAL_ERROR "${reg}: ${class} needs a provider, a location, a type and a namespace")
        elseif(class IN_LIST classes)
            # Its capability ID would be taken twice.
            message(FATAL_ERROR "${reg}: ${class} is registered twice; give one stanza all its namespaces")
        endif()
        list(APPEND classes ${class})
        list(REMOVE_DUPLICATES types)
        list(SORT types COMPARE NATURAL)
        list(JOIN types ", " types)
        list(JOIN namespaces "\", \"" namespaces)
        string(APPEND capabilities "
instance of PG_ProviderCapabilities {
    ProviderModuleName = \"${location}Module\";
    ProviderName = \"${provider}\";
    CapabilityID = \"${class}\";
    ClassName = \"${class}\";
    Namespaces = {\"${namespaces}\"};
    ProviderType = {${types}};
    SupportedProperties = NULL;
    SupportedMethods = NULL;
};
")
        if(NOT location IN_LIST locations)
            list(APPEND locations ${location})
            string(APPEND modules "
instance of PG_ProviderModule {
    Name = \"${location}Module\";
    Vendor = \"VKR\";
    Version = \"${PROJECT_VERSION}\";
    InterfaceType = \"CMPI\";
    InterfaceVersion = \"2.0.0\";
    Location = \"${location}\";
};
")
        endif()
        if(NOT "${location}/${provider}" IN_LIST providers)
            list(APPEND providers "${location}/${provider}")
            string(APPEND modules "
instance of PG_Provider {
    ProviderModuleName = \"${location}Module\";
    Name = \"${provider}\";
};
")
        endif()
    endif()
endmacro()

function(vkr_pegasus_registration reg output)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${reg})
    cmake_path(GET reg FILENAME source)
    cmake_path(GET output FILENAME target)
    set(modules "")
    set(capabilities "")
    set(locations "")
    set(providers "")
    set(classes "")
    set(class "")
    file(STRINGS ${reg} lines)
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        if(line STREQUAL "" OR line MATCHES "^#")
            continue()
        elseif(line MATCHES "^\\[([A-Za-z0-9_]+)\\]$")
            vkr_pegasus_capability()
            set(class ${CMAKE_MATCH_1})
            foreach(field IN ITEMS provider location types namespaces)
                set(${field} "")
            endforeach()
        elseif(class STREQUAL "" OR NOT line MATCHES "^([a-z]+):[ \t]*([A-Za-z0-9_./ \t-]+)$")
            message(FATAL_ERROR "${reg}: expected '[Class]' or 'name: value', not '${line}'")
        else()
            set(field ${CMAKE_MATCH_1})
            separate_arguments(values UNIX_COMMAND "${CMAKE_MATCH_2}")
            if(field STREQUAL "provider" OR field STREQUAL "location")
                set(${field} ${values})
            elseif(field STREQUAL "namespace")
                set(namespaces ${values})
            elseif(field STREQUAL "type")
                foreach(type IN LISTS values)
                    if(NOT DEFINED vkr_pegasus_${type})
                        message(FATAL_ERROR "${reg}: ${class} has the unknown provider type '${type}'")
                    endif()
                    list(APPEND types ${vkr_pegasus_${type}})
                endforeach()
            elseif(NOT field STREQUAL "unload" AND NOT field STREQUAL "group")
                message(FATAL_ERROR "${reg}: unknown field '${field}'")
            endif()
        endif()
    endforeach()
    vkr_pegasus_capability()

    file(CONFIGURE OUTPUT ${output} CONTENT "// OpenPegasus's registration of the classes that ${source} registers, made from that file by the build.
// Compile it into the interop namespace after the classes: cimmof -nroot/PG_InterOp ${target}
${modules}${capabilities}" @ONLY)
endfunction()
