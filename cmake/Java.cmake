# The compiler, the headers and the VM must come from one JDK: the distribution's, unless -DJAVA_HOME names another.
if(NOT JAVA_HOME AND EXISTS /usr/lib/jvm/default-java/include/jni.h)
    set(JAVA_HOME /usr/lib/jvm/default-java)
endif()
find_package(Java 17 REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)
include(UseJava)

# Joining strings through invokedynamic would cost an interpreting VM a tenth of a second at start-up.
set(CMAKE_JAVA_COMPILE_FLAGS -encoding UTF-8 -Xlint:all -Werror -XDstringConcat=inline)
