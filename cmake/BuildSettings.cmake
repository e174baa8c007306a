# What a build must share with its resources, its servers and its host. The defaults suit the demo; set others with
# -D<name>=<value> when configuring. The code reads them from the generated header "base/BuildSettings.h".

function(wuxia_setting name default description)
    set(${name} "${default}" CACHE STRING "${description}")
endfunction()

wuxia_setting(WUXIA_FILE_KEY "demo-file-key-16" "AES-128 key of enciphered resource files: 16 printable characters")

wuxia_setting(WUXIA_SERVER_LIST_BASE "http://127.0.0.1:8080"
              "HTTP base of serverList.xml when configuration.plist has no updateVersionWeb")
wuxia_setting(WUXIA_LOG_UPLOAD_URL "http://127.0.0.1:8080/uploadLog"
              "Where logs are posted when configuration.plist has no updateLogWeb")
wuxia_setting(WUXIA_FALLBACK_HOST "127.0.0.1" "IPv4 address of the game server when the server list names none")

wuxia_setting(WUXIA_KIT_PASSWORD "demopass" "Sent as the password after a platform-kit login: 8 lowercase letters")
wuxia_setting(WUXIA_KIT_API_KEY "demo-api" "What the host gets from getSDKApiKey: 8 characters")
wuxia_setting(WUXIA_SIGN_CODE "demo-sign" "What the host gets from getSignCode: 9 printable characters")
string(HEX "${WUXIA_SIGN_CODE}" WUXIA_SIGN_CODE_BYTES)
string(REGEX REPLACE "(..)" "0x\\1," WUXIA_SIGN_CODE_BYTES "${WUXIA_SIGN_CODE_BYTES}")

# The packet scrambler. Client and server must agree on all of these.
set(table "")
foreach(byte RANGE 255)
    math(EXPR substitute "((${byte} * 167 + 13) % 256) ^ 0x5A")
    list(APPEND table ${substitute})
endforeach()
list(JOIN table "," table)
wuxia_setting(WUXIA_SCRAMBLER_TABLE "${table}" "Sending table: a permutation of 0 to 255, separated by commas")
wuxia_setting(WUXIA_SCRAMBLER_STEP 7 "Added to the 8-bit offset after every byte")
wuxia_setting(WUXIA_SCRAMBLER_MULTIPLIER 0x0019660D "32-bit multiplier of the key generator")
wuxia_setting(WUXIA_SCRAMBLER_ADDEND 0x3C6EF35F "32-bit addend of the key generator")
wuxia_setting(WUXIA_SCRAMBLER_MASK 0x6B1D93C7 "32-bit XOR mask of the key generator")
wuxia_setting(WUXIA_SCRAMBLER_SEED_PATTERN 0x4E270000 "OR-ed into the seed; bits in the upper half only")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${PROJECT_BINARY_DIR}/generated/base/BuildSettings.h @ONLY)
