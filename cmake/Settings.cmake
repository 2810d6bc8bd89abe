# What a publisher fills in with -D. The keys and ids default to zeros, which the local stand-in for the
# online services accepts. An address without a scheme names a page in the data folder.

function(dravel_blank_setting name digits meaning)
  string(REPEAT 0 ${digits} zeros)
  set(${name} ${zeros} CACHE STRING "${meaning}")
endfunction()

foreach(store IOS ANDROID SECOND_STORE)
  dravel_blank_setting(DRAVEL_ANALYTICS_KEY_${store} 20 "Analytics key")
  dravel_blank_setting(DRAVEL_ADVERT_ID_${store} 24 "Advertising app id")
  dravel_blank_setting(DRAVEL_ADVERT_SIGNATURE_${store} 40 "Advertising app signature")
endforeach()
dravel_blank_setting(DRAVEL_ANALYTICS_KEY_PLUMO 20 "Analytics key of the children's-tablet edition")

foreach(store IOS ANDROID)
  set(DRAVEL_RATING_PAGE_${store} pages/rate.html CACHE STRING "Where the rate button leads")
endforeach()

foreach(language en fr es it tr ru ar)
  string(TOUPPER ${language} suffix)
  set(DRAVEL_PRIVACY_PAGE_${suffix} pages/privacy_${language}.html CACHE STRING "The privacy policy")
endforeach()
